#pragma once
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/InputScript.h"

namespace eng { class Engine; }

namespace app {

/// The header of a recorded session: `#! KEY VALUE` lines holding what shaped the run, so a
/// replay needs no options of its own. Most keys are command-line options without their
/// dashes (`#! seed 7` is `--seed 7`); `date`, `network` and `store` hold what the recorded
/// machine showed the game: the local day, the network state and the stored settings.
class SessionHeader {
 public:
  /// Fixes what the machine shows this run (language, day, network) at what it shows now, so
  /// the run sees what its header will say, and returns the header's lines (without "#! ").
  static std::vector<std::string> Freeze(const RunOptions& o, eng::Engine& engine, int windowW, int windowH);
  /// Fills the options from a recording's header; options named on the command line win.
  /// False with error ("LINE: problem: text") on a line it does not understand.
  static bool Apply(const std::vector<InputScript::HeaderLine>& header, RunOptions& o, std::string& error);
  /// Gives the engine the day, network state and store a header asked for (store only when
  /// the command line named no settings file).
  static void Restore(const RunOptions& o, eng::Engine& engine);
};

}  // namespace app
