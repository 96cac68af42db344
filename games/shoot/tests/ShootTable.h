#pragma once
// A shooting gallery played in this process through the host, on the headless clock, by
// players who press their fire buttons.
#include <string>

#include "engine/scene/Node.h"
#include "games/shoot/Player.h"
#include "games/shoot/ShootGameMg.h"
#include "games/shoot/ShootTemplate.h"
#include "games/shoot/ShootTarget.h"
#include "games/shoot/ShootTuning.h"
#include "games/shoot/Shooter.h"
#include "tests/fixtures/InProcessGame.h"

namespace ShootGame::testing_support {

class Table : public ::testing_support::InProcessGame {
 public:
  /// difficulty: easy 0, normal 1, hard 2.
  explicit Table(bool vsHuman, int difficulty = 1, float frameSeconds = kFrame)
      : InProcessGame(kGameName, vsHuman, difficulty, frameSeconds) {}

  bool Loaded() { return RunUntil([this] { return Game() != nullptr; }, 5); }
  bool Started() { return Loaded() && UntilPlay(); }

  ShootGameMg* Game() const { return InProcessGame::Game<ShootGameMg>(); }
  Player* Side(bool red) { return Game() ? (red ? Game()->redPlayer : Game()->bluePlayer).get() : nullptr; }
  ShootTarget* Target(bool red, int i) { return Side(red)->shootTargets[size_t(i)].get(); }
  /// Holds the gun at the angle (degrees from straight ahead) and stops its swing.
  void HoldGun(bool red, float degrees) {
    Side(red)->shooter->SetEnabled(false);
    Side(red)->gun->SetLocalRotation(degrees);
  }
  /// Holds the target (nearly) still in the middle of its row: one sweep lasts for ever.
  void HoldTarget(bool red, int i) {
    ShootTarget* t = Target(red, i);
    t->moveTime = 1e6f;
    t->currMoveTime = t->moveTime / 2;
    t->node()->SetLocalPosition({0, 0});
  }
  /// Presses the side's fire button.
  void Fire(bool red) { Tap(FireButton(red)); }
  eng::Vec2 FireButton(bool red) {
    eng::Node* side = Side(red)->node();
    return side->TransformPoint(kTuning.FireButtonAt);
  }
  size_t Count(const std::string& name, const std::string& side = "") const {
    size_t n = 0;
    for (auto& j : trace)
      if (j.value("ev", "") == "game_event" && j.value("name", "") == name &&
          (side.empty() || (j["value"].is_string() && j["value"] == side)))
        ++n;
    return n;
  }
};

}  // namespace ShootGame::testing_support
