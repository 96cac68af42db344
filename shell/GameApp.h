#pragma once
#include <string>

namespace eng {
class Engine;
}

namespace dp {

struct GameAppOptions {
  std::string directGame;  ///< a catalog name to play at once, skipping the home screen
  bool vsHuman = false;
  int difficulty = 1;      ///< easy 0, normal 1, hard 2
  bool noAds = false;      ///< every ad off for this run, without touching the stored switch
};

/// Puts the game into an engine: registers sounds, pictures, templates and the two scenes,
/// and starts the loading scene.
class GameApp {
 public:
  static void Install(eng::Engine& engine, const GameAppOptions& options);
};

}  // namespace dp
