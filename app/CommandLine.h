#pragma once
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace app {

struct Screenshot {
  std::string path;
  double time = 0;  ///< game seconds
  bool taken = false;
};

/// Everything the command line can ask of a run (see the README's harness section).
struct RunOptions {
  bool headless = false;
  int fps = 60;
  uint64_t seed = 1;
  double maxSeconds = 600;
  bool maxSecondsGiven = false;   ///< a window run is bounded only when asked
  std::string exitOnEvent, exitOnArg;
  std::string game;
  std::string vs = "ai";          ///< "ai" | "human"
  std::string difficulty = "normal";
  std::string inputFile;
  std::optional<uint64_t> monkey;
  std::string tracePath;          ///< "" none, "-" stdout
  std::vector<Screenshot> screenshots;
  std::string dataDir;
  std::string prefsPath;
  std::string lang;
  int windowW = 0, windowH = 0;
  bool noAds = false;             ///< every ad off for this run; nothing is stored
  bool frameStats = false;        ///< time each frame's stages; headless then draws every frame
  std::string recordPath;         ///< "" none: where the run's input is written as a script
  /// Stop after this many frames (0: no limit). A window then draws flat out, without vsync
  /// or frame pacing, each frame a fixed 1/fps of game time, so benchmarks replay alike.
  uint64_t frames = 0;
  bool help = false;
  std::set<std::string> given;    ///< the options named on the command line ("--fps")

  // Set only by a recording's header: what the recorded run saw of its machine.
  std::string date;               ///< "YYYY-MM-DD", the local day the game sees
  std::string network;            ///< "none", "carrier" or "local"
  std::optional<std::string> store;  ///< the store's values at start-up, as a JSON object
};

/// Parses argv over base (a recording's header fills it, so the command line wins); on a bad
/// argument returns nullopt and sets error.
std::optional<RunOptions> ParseCommandLine(const std::vector<std::string>& args, std::string& error,
                                           RunOptions base = {});
const char* Usage();

}  // namespace app
