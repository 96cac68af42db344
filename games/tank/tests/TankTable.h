#pragma once
// A tank duel played in this process through the host, on the headless clock, by players who
// watch the arena and push the on-screen sticks with their fingers, as people would.
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/GameMg.h"
#include "context/PureSingleton.h"
#include "engine/Engine.h"
#include "engine/base/Trace.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"
#include "games/tank/TankBulletMg.h"
#include "games/tank/TankGameMg.h"
#include "games/tank/TankMg.h"
#include "tests/fixtures/InProcessGame.h"

namespace TankGame::testing_support {

class Table : public ::testing_support::InProcessGame {
 public:
  /// difficulty: easy 0, normal 1, hard 2.
  explicit Table(bool vsHuman, int difficulty = 1, float frame = kFrame)
      : InProcessGame("TankGame", vsHuman, difficulty, frame) {}

  void Frame() override {
    if (onFrame) onFrame();
    InProcessGame::Frame();
  }
  bool Started() { return RunUntil([this] { return HostPlaying(); }, 10); }
  /// Runs every frame before the engine's, while a player steers.
  std::function<void()> onFrame;

  TankGameMg* Game() const { return TankGameMg::Instance(); }
  TankMg* Tank(bool red) {
    eng::Node* n = engine.scene().root()->FindDeep(red ? "RedTankBox" : "BlueTankBox");
    return n ? n->GetComponent<TankMg>() : nullptr;
  }
  eng::Vec2 Where(bool red) { return Tank(red)->ArenaPoint(); }
  int ShellsInFlight() const {
    int n = 0;
    if (Game())
      for (auto& s : Game()->bulletList) n += s && s->InFlight();
    return n;
  }

  // --- fingers on the sticks
  eng::Joystick* Stick(bool red, bool drive) {
    TankMg* tank = Tank(red);
    if (!tank) return nullptr;
    return drive ? tank->fixedJointMove.get() : tank->fixedJointPath.get();
  }
  /// Pushes the stick in a direction (canvas: x right, y up), keeping the finger down. Once
  /// the game is gone the finger stays where it was.
  void Push(bool red, bool drive, eng::Vec2 dir) {
    eng::Joystick* stick = Stick(red, drive);
    if (!stick) return;
    const eng::Vec2 centre = stick->node()->TransformPoint(stick->baseCentre());
    const eng::Vec2 at = centre + dir.Normalized() * (stick->radius() * 0.9f);
    const int key = Key(red, drive);
    auto it = fingers_.find(key);
    if (it == fingers_.end()) {
      fingers_[key] = {NewFinger(), at};
      engine.input().QueueTouch(fingers_[key].id, eng::TouchPhase::Began, at);
    } else {
      it->second.at = at;
      engine.input().QueueTouch(it->second.id, eng::TouchPhase::Moved, at);
    }
  }
  void Release(bool red, bool drive) {
    auto it = fingers_.find(Key(red, drive));
    if (it == fingers_.end()) return;
    engine.input().QueueTouch(it->second.id, eng::TouchPhase::Ended, it->second.at);
    fingers_.erase(it);
  }
  /// Drives the tank to an arena point by watching it and pushing its stick, then lets go.
  bool DriveTo(bool red, eng::Vec2 target, float seconds = 8) {
    const bool arrived = RunUntil(
        [&] {
          const eng::Vec2 to = target - Where(red);
          if (to.Length() < 12) return true;
          Push(red, true, to);
          return false;
        },
        seconds);
    Release(red, true);
    Frame();
    return arrived;
  }

  // --- what a player sees
  /// Hits taken by the side ("red" or "blue").
  size_t Hits(const std::string& hurt) const {
    size_t n = 0;
    for (auto& e : All("game_event", "name", "hit")) n += e.value("value", "") == hurt;
    return n;
  }

 private:
  struct Finger {
    int id;
    eng::Vec2 at;
  };
  static int Key(bool red, bool drive) { return (red ? 2 : 0) + (drive ? 1 : 0); }
  std::map<int, Finger> fingers_;
};

}  // namespace TankGame::testing_support
