#pragma once

namespace eng {

/// Makes the files written to the user's folder last beyond this run. On the desktop a write
/// is already on disk; in the browser the folder lives in memory and is copied to IndexedDB.
void FlushUserFiles();

}  // namespace eng
