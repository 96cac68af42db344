#pragma once
// An archery game played in this process through the host, on the headless clock, by players
// who put a finger down in their half, hold it while the string is drawn and lift it.
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "games/archery/ArcheryGameMg.h"
#include "games/archery/ArcheryTemplate.h"
#include "games/archery/ArcheryTuning.h"
#include "games/archery/ArrowPack.h"
#include "games/archery/Bow.h"
#include "games/archery/GameController.h"
#include "games/archery/ShootAI.h"
#include "games/archery/ShootTarget.h"
#include "games/archery/Shooter.h"
#include "tests/fixtures/InProcessGame.h"

namespace ArcheryGame::testing_support {

class Table : public ::testing_support::InProcessGame {
 public:
  /// Screen points straight ahead of each bow, and the bows themselves.
  static constexpr eng::Vec2 kRedAhead{562.5f, 700};
  static constexpr eng::Vec2 kBlueAhead{562.5f, 1736};
  static constexpr eng::Vec2 kWheel{562.5f, 1218};

  /// difficulty: easy 0, normal 1, hard 2.
  explicit Table(bool vsHuman, int difficulty = 1, float frameSeconds = kFrame)
      : InProcessGame(kGameName, vsHuman, difficulty, frameSeconds) {}

  bool Loaded() { return RunUntil([this] { return Game() != nullptr; }, 5); }
  bool Started() { return Loaded() && RunUntil([this] { return HostPlaying() && Controller()->MapIndex > 0; }, 10); }

  ArcheryGameMg* Game() const { return InProcessGame::Game<ArcheryGameMg>(); }
  GameController* Controller() { return Game() ? Game()->gameController.get() : nullptr; }
  ShootTarget* Wheel() { return Controller() ? Controller()->shootTarget.get() : nullptr; }
  Shooter* Side(bool red) {
    return Controller() ? (red ? Controller()->redShooter : Controller()->blueShooter).get() : nullptr;
  }
  Bow* BowOf(bool red) { return Side(red) ? Side(red)->bow.get() : nullptr; }
  int PackCount(bool red) { return Side(red) ? Side(red)->arrowPack->Count() : -1; }

  /// A wheel motion that sweeps evenly.
  static ShootTarget::LevelVessel Motion(RotateType type, eng::Vec2 angle = {}, float seconds = 1) {
    ShootTarget::LevelVessel v;
    v.RoType = type;
    v.Angle = angle;
    v.AngleTime = seconds;
    return v;
  }
  /// From now on every map has these targets and this motion; the map in play is laid anew.
  void SetMap(std::vector<eng::Vec2> targets, ShootTarget::LevelVessel motion = Motion(RotateType::None)) {
    ShootTarget::LevelVessel layout;
    layout.ItemsAnchorPos = std::move(targets);
    Wheel()->levelsData = {layout};
    Wheel()->rotateData = {motion};
    Wheel()->LoadMap();
  }

  /// A finger goes down at the point, holds for the seconds and lifts there.
  void Shot(eng::Vec2 at, float holdSeconds = 0.3f) {
    const int finger = NewFinger();
    engine.input().QueueTouch(finger, eng::TouchPhase::Began, at);
    Run(holdSeconds);
    engine.input().QueueTouch(finger, eng::TouchPhase::Ended, at);
    Frame();
  }
  size_t Count(const std::string& name, const std::string& side = "") const {
    size_t n = 0;
    for (auto& j : trace)
      if (j.value("ev", "") == "game_event" && j.value("name", "") == name &&
          (side.empty() || (j["value"].is_string() && j["value"] == side)))
        ++n;
    return n;
  }
  size_t Maps() const { return Count("map"); }
};

}  // namespace ArcheryGame::testing_support
