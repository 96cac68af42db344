#pragma once
// Monkey climb played in process through the host, with a look at where the monkeys and the
// planks are, so a test can tap at the moment a player would.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "games/monkeyclimb/BananaMg.h"
#include "games/monkeyclimb/MonkeyJumpingGameMg.h"
#include "games/monkeyclimb/MonkeyJumpingTemplate.h"
#include "games/monkeyclimb/MonkeyJumpingTuning.h"
#include "games/monkeyclimb/MonkeyMg.h"
#include "games/monkeyclimb/WoodMg.h"
#include "tests/fixtures/InProcessGame.h"

namespace MonkeyJumping {

class MonkeyTable : public testing_support::InProcessGame {
 public:
  static constexpr eng::Vec2 kRedHalf{300, 500};
  static constexpr eng::Vec2 kBlueHalf{800, 1900};

  MonkeyTable(bool vsHuman, int difficulty = 1, float frameSeconds = kFrame)
      : InProcessGame(kGameName, vsHuman, difficulty, frameSeconds) {}

  MonkeyJumpingGameMg* Mg() { return Game<MonkeyJumpingGameMg>(); }
  MonkeyMg* Monkey(bool red) {
    auto* g = Mg();
    return g ? (red ? g->mMonkeyMgRed : g->mMonkeyMgBlue).get() : nullptr;
  }
  eng::Vec2 At(bool red) { return Monkey(red)->monkeyRt->anchoredPosition(); }
  /// The side's sliding plank at that level (1 ... 5).
  WoodMg* Wood(bool red, int level) { return Monkey(red)->mWoodMgList[size_t(level - 1)].get(); }
  eng::Vec2 Half(bool red) const { return red ? kRedHalf : kBlueHalf; }
  int JumpSounds() { return int(All("sound", "clip", "Sound/MonkeyJumpingGame/jump").size()); }
  int Points() { return Mg() ? Mg()->GardeVal() + Mg()->GardeEnemyVal() : -1; }

  /// Waits until a jump made now would come down `offset` off the centre of the plank above
  /// (the monkey's x less the plank's); false when that moment never came.
  bool UntilPlankAhead(bool red, float offset) {
    return RunUntil([&] {
      MonkeyMg* m = Monkey(red);
      WoodMg* w = Wood(red, m->monkeyWoodIndex + 1);
      return std::fabs(w->GetPoint(kTuning.riseTime + 0.1f) - (m->monkeyRt->anchoredPosition().x - offset)) < 3;
    }, 10);
  }
  bool UntilIdle(bool red, float seconds = 4) {
    return RunUntil([&] { return Monkey(red)->monkeyState == EMonkeyState::Idle; }, seconds);
  }
  /// Puts the monkey on the plank under the top one, straight under the banana.
  void StandUnderTheTop(bool red) {
    MonkeyMg* m = Monkey(red);
    m->monkeyRt->SetAnchoredPosition({0, float(5 * kTuning.paddingHeight)});
    m->monkeyWoodIndex = 5;
    m->mWoodMg = nullptr;
  }
  /// Both sides' fingers go down (and up a frame later) in the same frame.
  void TapBoth() {
    const int a = NewFinger(), b = NewFinger();
    engine.input().QueueTouch(a, eng::TouchPhase::Began, kRedHalf);
    engine.input().QueueTouch(b, eng::TouchPhase::Began, kBlueHalf);
    Frame();
    engine.input().QueueTouch(a, eng::TouchPhase::Ended, kRedHalf);
    engine.input().QueueTouch(b, eng::TouchPhase::Ended, kBlueHalf);
    Frame();
  }
  /// Plays a bout to the side's point: its monkey is put under the top, and jumps.
  void WinBout(bool red) {
    ASSERT_TRUE(UntilPlay());
    StandUnderTheTop(red);
    const int before = Points();
    Tap(Half(red));
    ASSERT_TRUE(RunUntil([&] { return Points() > before; }, 4));
  }
};

}  // namespace MonkeyJumping
