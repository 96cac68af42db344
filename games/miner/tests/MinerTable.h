#pragma once
// The miner duel played in process through the host, on a field a test lays out itself, with
// ropes it can aim before a tap.
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Node.h"
#include "games/miner/ClampMg.h"
#include "games/miner/RopeMg.h"
#include "games/miner/StoneMg.h"
#include "games/miner/SuperMinersGameMg.h"
#include "games/miner/SuperMinersTemplate.h"
#include "games/miner/SuperMinersTuning.h"
#include "tests/fixtures/InProcessGame.h"

namespace SuperMinersGame {

class MinerTable : public testing_support::InProcessGame {
 public:
  static constexpr eng::Vec2 kRedHalf{200, 300};
  static constexpr eng::Vec2 kBlueHalf{900, 2200};

  MinerTable(bool vsHuman, int difficulty = 1, float frameSeconds = kFrame)
      : InProcessGame(kGameName, vsHuman, difficulty, frameSeconds) {}

  SuperMinersGameMg* Mg() { return Game<SuperMinersGameMg>(); }
  RopeMg* Rope(bool red) { return (red ? Mg()->mRopeRed : Mg()->mRopeBlue).get(); }
  eng::Vec2 Half(bool red) const { return red ? kRedHalf : kBlueHalf; }
  int Shots(bool red) {
    int n = 0;
    for (auto& e : All("game_event", "name", "shoot")) n += e["value"] == (red ? "red" : "blue");
    return n;
  }

  /// Replaces the field with these treasures (kind, point in the field).
  void LayOut(const std::vector<std::pair<EStoneType, eng::Vec2>>& stones) {
    eng::Node* field = Mg()->stoneBoxRt.get();
    field->DestroyChildren();
    for (auto& [type, at] : stones)
      engine.resources().Instantiate(StonePrefab(type), field)->SetAnchoredPosition(at);
  }
  /// Points the side's rope (degrees off straight at the field) and shoots within the frame.
  void ShootAt(bool red, float angle) {
    Rope(red)->ropeRt->SetLocalRotation(angle - Rope(red)->beRotationSpeed * frame);
    QuickTap(Half(red));
  }
  /// Both sides shoot at the same angle in the same frame.
  void ShootBoth(float angle) {
    for (bool red : {true, false}) Rope(red)->ropeRt->SetLocalRotation(angle - Rope(red)->beRotationSpeed * frame);
    const int a = NewFinger(), b = NewFinger();
    engine.input().QueueTouch(a, eng::TouchPhase::Began, kRedHalf);
    engine.input().QueueTouch(a, eng::TouchPhase::Ended, kRedHalf);
    engine.input().QueueTouch(b, eng::TouchPhase::Began, kBlueHalf);
    engine.input().QueueTouch(b, eng::TouchPhase::Ended, kBlueHalf);
    Frame();
  }
  bool UntilSwinging(bool red, float seconds = 10) {
    return RunUntil([&] { return !Mg() || Rope(red)->ropeState() == ERopeState::Idle; }, seconds);
  }
};

}  // namespace SuperMinersGame
