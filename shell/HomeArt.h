#pragma once

namespace eng {
class Resources;
}

namespace dp {

/// The home screen's pictures: the two characters of the tally, the badges of the list and a
/// fallback emblem for any catalog game whose folder has not registered its own yet.
void RegisterHomeArt(eng::Resources& resources);

}  // namespace dp
