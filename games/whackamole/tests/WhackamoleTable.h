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
#include "games/whackamole/WhackamoleGameMg.h"
#include "tests/fixtures/InProcessGame.h"

namespace WhackamoleGame::testing_support {

class Table : public ::testing_support::InProcessGame {
 public:
  /// difficulty: easy 0, normal 1, hard 2.
  explicit Table(bool vsHuman, int difficulty = 1, float frameSeconds = kFrame)
      : InProcessGame("WhackamoleGame", vsHuman, difficulty, frameSeconds) {}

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

  /// The game's holes in board order, as its keys name them.
  std::vector<MouseBoxMg*> KeyedHoles() {
    std::vector<MouseBoxMg*> out;
    if (auto* mg = Game<WhackamoleGameMg>())
      for (auto& h : mg->holes) out.push_back(h.get());
    return out;
  }
  /// Where a hole's key (index in board order) is, among the holes.
  int HoleIndex(MouseBoxMg* hole) {
    const auto holes = KeyedHoles();
    for (size_t i = 0; i < holes.size(); ++i)
      if (holes[i] == hole) return int(i);
    return -1;
  }
  /// The tap ripples shown now.
  std::vector<eng::Node*> Ripples() {
    std::vector<eng::Node*> out;
    for (auto& c : engine.scene().root()->FindDeep("WhackamoleGame")->children())
      if (c->name() == "TriggerAni" && c->activeSelf()) out.push_back(c.get());
    return out;
  }
};

}  // namespace WhackamoleGame::testing_support
