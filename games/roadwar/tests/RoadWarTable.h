#pragma once
// A road war game played in this process through the host, on the headless clock, by players
// who tap screen points and watch the dragons, as people would.
#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "games/roadwar/LongBoxMg.h"
#include "games/roadwar/RoadWarGameMg.h"
#include "tests/fixtures/InProcessGame.h"

namespace RoadWarGame::testing_support {

class Table : public ::testing_support::InProcessGame {
 public:
  /// difficulty: easy 0, normal 1, hard 2.
  explicit Table(bool vsHuman, int difficulty = 1, float frameSeconds = kFrame)
      : InProcessGame("RoadWarGame", vsHuman, difficulty, frameSeconds) {}

  RoadWarGameMg* Mg() { return Game<RoadWarGameMg>(); }
  LongBoxMg* Dragon(bool red) { return red ? Mg()->mLongMgRed.get() : Mg()->mLongMgBlue.get(); }
  /// Where the dragon is on the screen.
  eng::Vec2 DragonOnScreen(bool red) { return Dragon(red)->node()->position(); }
  /// The power the dragon's label shows.
  std::string Power(bool red) { return Dragon(red)->fightTxt->text(); }
  /// A point on the side's half of the screen, on the left (true) or right of the screen.
  static eng::Vec2 HalfPoint(bool red, bool screenLeft) {
    return {screenLeft ? 250.f : 875.f, red ? 500.f : 1936.f};
  }
  /// Game events of that name (and side).
  size_t Events(const std::string& name, const std::string& side = "") {
    size_t n = 0;
    for (auto& j : All("game_event", "name", name))
      if (side.empty() || j.value("value", "") == side) ++n;
    return n;
  }
};

}  // namespace RoadWarGame::testing_support
