#pragma once
// A whack-a-mole game played in this process through the host, on the headless clock, by a
// player who watches the board and taps screen points, as a person would.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "catalog/ConfigData.h"
#include "core/GameMg.h"
#include "context/PureSingleton.h"
#include "engine/Engine.h"
#include "engine/base/Trace.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/whackamole/MouseBoxMg.h"
#include "tests/fixtures/InProcessGame.h"

namespace WhackamoleGame::testing_support {

class Table : public ::testing_support::InProcessGame {
 public:
  /// difficulty: easy 0, normal 1, hard 2.
  explicit Table(bool vsHuman, int difficulty = 1) : InProcessGame("WhackamoleGame", vsHuman, difficulty) {}

  bool Started() { return RunUntil([this] { return HostPlaying(); }, 10); }

  std::vector<MouseBoxMg*> Holes() {
    return engine.scene().root()->GetComponentsInChildren<MouseBoxMg>();
  }
  /// The first hole whose mole satisfies the test, or null.
  MouseBoxMg* Find(const std::function<bool(MouseBoxMg&)>& test) {
    for (MouseBoxMg* h : Holes())
      if (test(*h)) return h;
    return nullptr;
  }
  static bool Up(MouseBoxMg& h, EMouseType colour) {
    return h.MouseState == EMouseState::Show && h.MouseType == colour;
  }
  /// Waits for a mole of that colour to be up; null when none came.
  MouseBoxMg* WaitForUp(EMouseType colour, float seconds = 20) {
    MouseBoxMg* found = nullptr;
    RunUntil([&] { return (found = Find([colour](MouseBoxMg& h) { return Up(h, colour); })) != nullptr; }, seconds);
    return found;
  }

  /// Where a player's finger lands on the hole's mole: the middle of its body as drawn now.
  static eng::Vec2 MolePoint(MouseBoxMg& h) {
    eng::Node* mole = h.mouseImg->node();
    return mole->TransformPoint(mole->rectMin() + mole->size() * eng::Vec2{0.5f, 0.6f});
  }
  void TapMole(MouseBoxMg& h) { Tap(MolePoint(h)); }
};

}  // namespace WhackamoleGame::testing_support
