#pragma once
#include "app/CommandLine.h"

namespace app {

/// Exit statuses of a run.
enum ExitStatus { kExitOk = 0, kExitBadArgs = 1, kExitTimedOut = 3 };

/// Runs the game in a window or headless as the options say; returns the exit status.
int Run(const RunOptions& options);

/// The data folder when none is given: installed beside the executable, else the sources'.
std::string DefaultDataDir(const char* argv0);

}  // namespace app
