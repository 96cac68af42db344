#pragma once
// A whack-a-mole game played in this process through the host, on the headless clock, by a
// player who watches the board and taps screen points, as a person would.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "catalog/ConfigData.h"
#include "core/GameMg.h"
#include "core/PureSingleton.h"
#include "engine/Engine.h"
#include "engine/base/Trace.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/whackamole/MouseBoxMg.h"
#include "shell/GameApp.h"

namespace WhackamoleGame::testing_support {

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
  Table(bool vsHuman, int difficulty = 1) {
    eng::Trace::SetSink([this](nlohmann::json&& j) { trace.push_back({engine.time().time(), std::move(j)}); });
    // A house ad shown at start-up would cover the board and take the taps meant for it.
    engine.store().SetNumber("Game_AdsEnabled", 0);
    dp::GameApp::Install(engine, {"WhackamoleGame", vsHuman, difficulty});
  }
  ~Table() { eng::Trace::SetSink(nullptr); }

  void Frame() { engine.Frame(kFrame); }
  /// Runs frames until done() holds or the seconds run out; false when they ran out.
  bool RunUntil(const std::function<bool()>& done, float seconds) {
    for (int i = 0; i < int(seconds / kFrame); ++i) {
      if (done()) return true;
      Frame();
    }
    return done();
  }
  bool Playing() const { return dp::GameMg::Instance().IsGameStart(); }
  bool Started() { return RunUntil([this] { return Playing(); }, 10); }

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
  /// A finger goes down at the point and comes up one frame later.
  void Tap(eng::Vec2 p) {
    engine.input().QueueTouch(nextFinger_, eng::TouchPhase::Began, p);
    Frame();
    engine.input().QueueTouch(nextFinger_++, eng::TouchPhase::Ended, p);
    Frame();
  }
  void TapMole(MouseBoxMg& h) { Tap(MolePoint(h)); }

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

 private:
  static eng::Engine::Options Options() {
    eng::Engine::Options o;
    o.dataFolder = DP_SOURCE_DATA;
    return o;
  }
  int nextFinger_ = 1;
};

}  // namespace WhackamoleGame::testing_support
