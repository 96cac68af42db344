#pragma once
// A tank duel played in this process through the host, on the headless clock, by players who
// watch the arena and push the on-screen sticks with their fingers, as people would.
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/GameMg.h"
#include "core/PureSingleton.h"
#include "engine/Engine.h"
#include "engine/base/Trace.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"
#include "games/tank/TankBulletMg.h"
#include "games/tank/TankGameMg.h"
#include "games/tank/TankMg.h"
#include "shell/GameApp.h"

namespace TankGame::testing_support {

constexpr float kFrame = 1.f / 60;

struct Event {
  double t;
  nlohmann::json j;
};

class Table {
 public:
  dp::AppContext context;
  eng::Engine engine{Options()};
  std::vector<Event> trace;

  /// difficulty: easy 0, normal 1, hard 2.
  explicit Table(bool vsHuman, int difficulty = 1, float frame = kFrame) : frame_(frame) {
    eng::Trace::SetSink([this](nlohmann::json&& j) { trace.push_back({engine.time().time(), std::move(j)}); });
    engine.store().SetNumber("Game_AdsEnabled", 0);  // no house ad covers the sticks
    dp::GameApp::Install(engine, {"TankGame", vsHuman, difficulty});
  }
  ~Table() { eng::Trace::SetSink(nullptr); }

  void Frame() {
    if (onFrame) onFrame();
    engine.Frame(frame_);
  }
  void Run(float seconds) {
    for (int i = 0; i < int(seconds / frame_ + 0.5f); ++i) Frame();
  }
  /// Runs frames until done() holds or the seconds run out; false when they ran out.
  bool RunUntil(const std::function<bool()>& done, float seconds) {
    for (int i = 0; i < int(seconds / frame_); ++i) {
      if (done()) return true;
      Frame();
    }
    return done();
  }
  bool Playing() const { return dp::GameMg::Instance().IsGameStart(); }
  bool Started() { return RunUntil([this] { return Playing(); }, 10); }
  /// Runs every frame before the engine's, while a player steers.
  std::function<void()> onFrame;

  TankGameMg* Game() const { return TankGameMg::Instance.get(); }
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
      fingers_[key] = {nextFinger_++, at};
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
  std::string Score(bool red) {
    auto* t = engine.scene().root()->FindDeep(red ? "GardeText" : "GardeEnemyText");
    auto* text = t ? t->GetComponent<eng::Text>() : nullptr;
    return text ? text->text() : "";
  }
  std::vector<nlohmann::json> All(const std::string& ev, const std::string& key = "", const std::string& value = "") const {
    std::vector<nlohmann::json> out;
    for (auto& e : trace)
      if (e.j.value("ev", "") == ev && (key.empty() || e.j.value(key, "") == value)) {
        out.push_back(e.j);
        out.back()["t"] = e.t;
      }
    return out;
  }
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
  static eng::Engine::Options Options() {
    eng::Engine::Options o;
    o.dataFolder = DP_SOURCE_DATA;
    return o;
  }
  float frame_;
  std::map<int, Finger> fingers_;
  int nextFinger_ = 1;
};

}  // namespace TankGame::testing_support
