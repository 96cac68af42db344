#pragma once
// A knife game played in this process through the host, on the headless clock, by players who
// watch the stake and tap their halves of the screen, as people would.
#include <cmath>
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
#include "games/knife/BulletClipMg.h"
#include "games/knife/KnifeGameMg.h"
#include "games/knife/KnifeMg.h"
#include "games/knife/StakeBoxMg.h"
#include "tests/fixtures/InProcessGame.h"

namespace KnifeGame::testing_support {

class Table : public ::testing_support::InProcessGame {
 public:
  static constexpr eng::Vec2 kRedPoint{560, 700};
  static constexpr eng::Vec2 kBluePoint{560, 1740};

  /// difficulty: easy 0, normal 1, hard 2.
  explicit Table(bool vsHuman, int difficulty = 1) : InProcessGame("KnifeGame", vsHuman, difficulty) {}

  bool Started() { return RunUntil([this] { return Game() && Game()->Playing(); }, 10); }
  bool Loaded() { return RunUntil([this] { return Game() != nullptr; }, 5); }

  KnifeGameMg* Game() const { return KnifeGameMg::Instance(); }
  StakeBoxMg* Stake() const { return Game() ? Game()->mStakeBoxMg.get() : nullptr; }
  BulletClipMg* Clip(bool red) const {
    return Game() ? (red ? Game()->mBulletClipMgRed : Game()->mBulletClipMgBlue).get() : nullptr;
  }
  std::vector<KnifeMg*> StakeKnives() const {
    std::vector<KnifeMg*> out;
    if (auto* s = Stake())
      for (auto& c : s->node()->children())
        if (auto* k = c->GetComponent<KnifeMg>(); k && !c->IsDestroying()) out.push_back(k);
    return out;
  }
  bool Ready(bool red) const {
    BulletClipMg* clip = Clip(red);
    return Game() && Game()->Playing() && clip && clip->mKnifeMg && clip->mKnifeMg->knifeState == EKnifeState::Idle;
  }

  /// Degrees from the side's throwing line to the stuck knife, signed along the stake's turn:
  /// negative while it is still coming towards the line.
  float AlongTurn(const KnifeMg& k, bool red) const {
    float d = std::fmod(k.node()->rotation() - (red ? 0.f : 180.f), 360.f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return Stake()->rotationSpeed > 0 ? d : -d;
  }
  /// No stuck knife will be on the line while a knife thrown now flies there.
  bool LineClear(bool red) const {
    for (KnifeMg* k : StakeKnives())
      if (float a = AlongTurn(*k, red); a > -20 && a < 12) return false;
    return true;
  }

  void TapSide(bool red) { Tap(red ? kRedPoint : kBluePoint); }
  /// Waits for the side's ready knife and a clear line, then throws; on a stake too crowded
  /// for a clear line, throws anyway after a while, as a person would. False when no knife
  /// came to hand.
  bool AimedThrow(bool red, float seconds = 10) {
    if (!RunUntil([&] { return Ready(red); }, seconds)) return false;
    RunUntil([&] { return Ready(red) && LineClear(red); }, 4);
    if (!Ready(red)) return false;
    TapSide(red);
    return true;
  }
  /// Waits until a stuck knife is about to cross the side's line, then throws into it.
  bool ThrowIntoAKnife(bool red, float seconds = 12) {
    auto due = [&] {
      if (!Ready(red)) return false;
      for (KnifeMg* k : StakeKnives())
        if (float a = AlongTurn(*k, red); a > -8 && a < -3) return true;
      return false;
    };
    if (!RunUntil(due, seconds)) return false;
    TapSide(red);
    return true;
  }

  /// Trace lines of that kind, with that name (or clip) and that value when given.
  std::vector<nlohmann::json> All(const std::string& ev, const std::string& name = "",
                                  const std::string& value = "") const {
    std::vector<nlohmann::json> out;
    for (auto& j : trace) {
      if (j.value("ev", "") != ev) continue;
      if (!name.empty() && j.value("name", j.value("clip", "")) != name) continue;
      if (!value.empty() && (!j.contains("value") || !j["value"].is_string() || j["value"] != value)) continue;
      out.push_back(j);
    }
    return out;
  }
  size_t Count(const std::string& name, const std::string& side) const { return All("game_event", name, side).size(); }
};

}  // namespace KnifeGame::testing_support
