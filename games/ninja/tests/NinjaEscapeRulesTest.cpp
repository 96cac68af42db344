#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/GameBoxMg.h"
#include "games/ninja/NinjaEscapeSounds.h"
#include "games/ninja/tests/NinjaTable.h"

namespace NinjaEscapeGame {
namespace {
using testing_support::Table;

// The speed starts at its first step, 460, and gains a quarter every five segments passed,
// up to 2000, where it stays from 35 segments on. In play the course moves 460 a second.
TEST(NinjaEscapeRules, TheCourseSpeedsUpInSteps) {
  Table table(true);
  ASSERT_TRUE(table.UntilPlay());
  NinjaScnenMg* scroller = table.Scroller();
  struct Case {
    int passed;
    float speed;
  };
  for (const Case c : std::vector<Case>{{-1, 460}, {0, 460}, {4, 460}, {5, 575}, {10, 718.75f}, {15, 898.4375f},
                                        {30, 1754.7607f}, {34, 1754.7607f}, {35, 2000}, {90, 2000}})
    EXPECT_NEAR(scroller->SpeedFor(c.passed), c.speed, 0.01f) << c.passed;
  const float from = scroller->StripX();
  table.Run(1);
  EXPECT_NEAR(from - scroller->StripX(), 460, 1);
  EXPECT_EQ(scroller->cutMoveSpeed, 460);
}

// One tap flips one ninja once, to the middle line and turned over; taps during the flip do
// nothing, and several fingers in one frame are one flip. At 20 fps as at 60.
TEST(NinjaEscapeRules, ATapFlipsOnceAndTapsDuringAFlipDoNothing) {
  for (float frame : {1.f / 60, 1.f / 20}) {
    Table table(true, 1, frame);
    ASSERT_TRUE(table.UntilPlay());
    const size_t jumps0 = table.All("sound", "clip", Sounds::kJump).size();
    const int a = table.NewFinger(), b = table.NewFinger();
    table.engine.input().QueueTouch(a, eng::TouchPhase::Began, Table::HalfPoint(true));
    table.engine.input().QueueTouch(b, eng::TouchPhase::Began, Table::HalfPoint(true) + eng::Vec2{200, 0});
    table.engine.input().QueueTouch(a, eng::TouchPhase::Ended, Table::HalfPoint(true));
    table.engine.input().QueueTouch(b, eng::TouchPhase::Ended, Table::HalfPoint(true) + eng::Vec2{200, 0});
    table.Frame();
    EXPECT_EQ(table.Role(true)->roleState, ENinjaRoleState::Jump);
    table.QuickTap(Table::HalfPoint(true));
    table.Key("space");
    table.Run(0.4f);
    EXPECT_EQ(table.Role(true)->roleState, ENinjaRoleState::Run_up) << frame;
    EXPECT_EQ(table.RoleY(true), 0.f);
    EXPECT_EQ(table.Role(true)->aniBoxRt->localScale().y, -1.f);
    EXPECT_EQ(table.All("sound", "clip", Sounds::kJump).size(), jumps0 + 1);
    EXPECT_EQ(table.Role(false)->roleState, ENinjaRoleState::Run_Down) << "blue's half was not touched";
    // Back down with blue's key flipping blue meanwhile.
    table.QuickTap(Table::HalfPoint(true));
    table.Key("return");
    table.Run(0.4f);
    EXPECT_EQ(table.RoleY(true), -650.f);
    EXPECT_EQ(table.RoleY(false), 0.f);
    EXPECT_EQ(table.Role(true)->aniBoxRt->localScale().y, 1.f);
  }
}

// Against the computer, taps on the top half never flip blue.
TEST(NinjaEscapeRules, TheComputersHalfTakesNoTaps) {
  Table table(false);
  ASSERT_TRUE(table.UntilPlay());
  table.QuickTap(Table::HalfPoint(false));
  table.Key("return");
  table.Run(0.1f);
  EXPECT_EQ(table.Role(false)->roleState, ENinjaRoleState::Run_Down);
}

// An obstacle costs 2, once within the half second that follows; a heart gives 1; the
// ninja blinks while it cannot be hurt.
TEST(NinjaEscapeRules, HitsCostLifeOnceWhileInvincible) {
  Table table(true);
  ASSERT_TRUE(table.UntilPlay());
  table.Drop("Obstacle", true);
  table.Run(0.1f);
  EXPECT_EQ(table.Score(true), "01");
  EXPECT_TRUE(table.Role(true)->isInvincible);
  table.Drop("Obstacle", true);
  table.Run(0.2f);
  EXPECT_EQ(table.Score(true), "01");
  table.Run(0.4f);
  EXPECT_FALSE(table.Role(true)->isInvincible);
  EXPECT_TRUE(table.Role(true)->picture->enabled());
  table.Drop("Hp", false);
  table.Run(0.1f);
  EXPECT_EQ(table.Score(false), "04");
  EXPECT_EQ(table.Events("hit", "red"), 1u);
  EXPECT_TRUE(table.All("game_end").empty());
}

struct Death {
  const char* first;   ///< what the falling side meets
  bool red;            ///< the side that runs out
  bool bothAtOnce;     ///< the other side meets lava in the same frame
};

// Lava at 3 life points ends it at once: the ninja falls for 1.5 s and the other side wins,
// once. A heart crossed during the fall does not bring the ninja back, and once play has
// stopped the other side's lava in the same frame counts for nothing.
TEST(NinjaEscapeRules, RunningOutEndsTheGameOnceAfterTheFall) {
  for (const Death d : std::vector<Death>{{"Magma", true, false}, {"Magma", false, false}, {"Magma", true, true}}) {
    Table table(true);
    ASSERT_TRUE(table.UntilPlay());
    table.Drop(d.first, d.red);
    if (d.bothAtOnce) table.Drop("Magma", !d.red);
    table.Run(0.1f);
    EXPECT_EQ(table.Score(d.red), "00");
    EXPECT_EQ(table.Score(!d.red), "03");
    EXPECT_EQ(table.Events("fall"), 1u);
    table.Drop("Hp", d.red);
    table.Drop("Hp", !d.red);
    table.Run(1.0f);
    EXPECT_TRUE(table.All("game_end").empty()) << "the ninja is still falling";
    EXPECT_EQ(table.Score(d.red), "00");
    EXPECT_EQ(table.Score(!d.red), "03");
    ASSERT_TRUE(table.RunUntil([&] { return !table.All("game_end").empty(); }, 1));
    EXPECT_NEAR(table.RoleY(d.red), d.red ? -1800 : 1800, 0.1f);
    table.Run(1);
    auto ends = table.All("game_end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0]["red_win"].get<bool>(), !d.red);
  }
}

// Leaving during the fall ends nothing; nothing of the game stays.
TEST(NinjaEscapeRules, LeavingDuringTheFallEndsNothing) {
  Table table(true);
  ASSERT_TRUE(table.UntilPlay());
  table.Drop("Magma", false);
  table.Run(0.5f);
  dp::GameBoxMg::Instance()->ExitGame();
  table.Run(2);
  EXPECT_TRUE(table.All("game_end").empty());
  EXPECT_EQ(table.Game<NinjaEscapeGameMg>(), nullptr);
  EXPECT_TRUE(table.engine.scene().root()->GetComponentsInChildren<NinjaRoleBoxMg>(true).empty());
}

// The computer flips at the markers before obstacles; the harder it is, the sooner and the
// more surely. With red kept out of harm's way, hard blue outlasts easy blue over seeds.
TEST(NinjaEscapeRules, HarderComputersLastLonger) {
  auto survive = [](int difficulty, uint64_t seed) {
    Table table(false, difficulty);
    table.engine.random().Seed(seed);
    if (!table.UntilPlay()) return 0.f;
    const double start = table.engine.time().time();
    table.RunUntil([&] {
      table.Role(true)->isInvincible = true;
      return table.Events("fall") > 0;
    }, 90);
    return float(table.engine.time().time() - start);
  };
  float easy = 0, hard = 0;
  for (uint64_t seed : {2, 5, 9}) {
    easy += survive(0, seed);
    hard += survive(2, seed);
  }
  EXPECT_GT(hard, easy * 1.5f) << "easy " << easy << " hard " << hard;
}

}  // namespace
}  // namespace NinjaEscapeGame
