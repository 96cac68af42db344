#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/GameBoxMg.h"
#include "games/monkeyclimb/tests/MonkeyTable.h"

namespace MonkeyJumping {
namespace {

// The computer's look-ahead is checked against the plank's real travel: for short and long
// looks (more than a whole lap) from several moments of its slide.
TEST(MonkeyJumpingRules, PlankPredictionFollowsTheRealTravel) {
  MonkeyTable game(/*vsHuman=*/true);
  ASSERT_TRUE(game.UntilPlay());
  for (float look : {0.5f, 1.7f, 3.1f, 4.6f, 7.9f}) {
    for (int level : {1, 3}) {
      WoodMg* wood = game.Wood(true, level);
      const float predicted = wood->GetPoint(look);
      EXPECT_LE(std::fabs(predicted), kTuning.woodTravel);
      game.Run(look);
      EXPECT_NEAR(wood->x(), predicted, 8) << "look " << look << " level " << level;
    }
  }
}

// A tap with the plank arriving lands the monkey one level up on it; a second tap in the air
// only plays the jump sound. A tap with no plank coming lets it fall back to the ground. Long
// frames land it the same way.
TEST(MonkeyJumpingRules, ATapJumpsOneLevelOrFallsBack) {
  struct Case {
    float offset;  ///< the monkey's offset from the plank's centre as it comes down
    int level;
    float frame;
  };
  for (const Case& c : std::vector<Case>{{0, 1, 1.f / 60}, {0, 1, 1.f / 20}, {140, 0, 1.f / 60}, {-140, 0, 1.f / 30}}) {
    SCOPED_TRACE("offset " + std::to_string(c.offset) + " frame " + std::to_string(c.frame));
    MonkeyTable game(/*vsHuman=*/true, 1, c.frame);
    ASSERT_TRUE(game.UntilPlay());
    ASSERT_TRUE(game.UntilPlankAhead(true, c.offset));
    game.QuickTap(MonkeyTable::kRedHalf);
    EXPECT_EQ(game.Monkey(true)->monkeyState, EMonkeyState::Jump);
    game.Tap(MonkeyTable::kRedHalf);
    EXPECT_EQ(game.JumpSounds(), 2);
    bool fell = false;
    ASSERT_TRUE(game.RunUntil([&] {
      fell |= game.Monkey(true)->playAniName == EMonkeyAni::monkey_animation_fall_red;
      return game.Monkey(true)->monkeyState == EMonkeyState::Idle;
    }, 4));
    MonkeyMg* m = game.Monkey(true);
    EXPECT_EQ(m->monkeyWoodIndex, c.level);
    EXPECT_FLOAT_EQ(game.At(true).y, float(c.level * kTuning.paddingHeight));
    EXPECT_EQ(m->mWoodMg.get(), c.level ? game.Wood(true, 1) : nullptr);
    EXPECT_EQ(fell, c.level == 0);
    EXPECT_EQ(game.All("sound", "clip", "Sound/MonkeyJumpingGame/down").size(), 1u);
    // Riding: the monkey moves with its plank.
    if (c.level) {
      const float off = game.At(true).x - game.Wood(true, 1)->x();
      game.Run(0.7f);
      EXPECT_NEAR(game.At(true).x - game.Wood(true, 1)->x(), off, 0.01f);
    }
    EXPECT_EQ(game.Score(true), "0");
  }
}

TEST(MonkeyJumpingRules, LandingFarOffThePlanksCentreBalances) {
  struct Case {
    float offset;
    EMonkeyAni shown;
  };
  for (const Case& c : std::vector<Case>{{-62, EMonkeyAni::monkey_animation_balance01_red},
                                         {62, EMonkeyAni::monkey_animation_balance02_red},
                                         {20, EMonkeyAni::monkey_animation_idle}}) {
    MonkeyTable game(/*vsHuman=*/true);
    ASSERT_TRUE(game.UntilPlay());
    ASSERT_TRUE(game.UntilPlankAhead(true, c.offset));
    game.Tap(MonkeyTable::kRedHalf);
    ASSERT_TRUE(game.UntilIdle(true));
    EXPECT_EQ(game.Monkey(true)->monkeyWoodIndex, 1) << c.offset;
    EXPECT_EQ(game.Monkey(true)->playAniName, c.shown) << c.offset;
    EXPECT_EQ(game.Monkey(true)->animator->current(), AniName(c.shown));
  }
}

// Both monkeys reach their top plank in the same step: the bout is one point, one banana flies,
// and nobody jumps until the next bout, which starts with both on the ground and both bananas
// back.
TEST(MonkeyJumpingRules, TheFirstMonkeyOnTopTakesTheBoutOnce) {
  MonkeyTable game(/*vsHuman=*/true);
  ASSERT_TRUE(game.UntilPlay());
  game.StandUnderTheTop(true);
  game.StandUnderTheTop(false);
  game.TapBoth();
  ASSERT_TRUE(game.RunUntil([&] { return game.Mg()->GameFinsh; }, 2));
  const int sounds = game.JumpSounds();
  game.TapBoth();
  EXPECT_EQ(game.JumpSounds(), sounds);
  ASSERT_TRUE(game.RunUntil([&] { return game.Points() == 1; }, 3));
  game.Run(1);
  EXPECT_EQ(game.Points(), 1);
  EXPECT_EQ(game.All("game_event", "name", "top_reached").size(), 1u);
  ASSERT_TRUE(game.UntilPlay());
  for (bool red : {true, false}) {
    MonkeyMg* m = game.Monkey(red);
    EXPECT_EQ(m->monkeyState, EMonkeyState::Idle);
    EXPECT_EQ(game.At(red), (eng::Vec2{0, 0}));
    EXPECT_EQ(m->monkeyWoodIndex, 0);
    BananaMg* banana = m->mBananaMg.get();
    EXPECT_EQ(banana->bananaRt->anchoredPosition(), (eng::Vec2{0, kTuning.bananaY}));
    EXPECT_FLOAT_EQ(banana->bananaRt->localScale().x, 1);
    EXPECT_FLOAT_EQ(banana->canvasGroup->alpha(), 1);
  }
  EXPECT_FALSE(game.Mg()->GameFinsh);
}

// A bout ends with the loser in the air: the next bout stops its jump, puts it back on the
// ground, and its next tap jumps again.
TEST(MonkeyJumpingRules, ANewBoutStopsAJumpInTheAir) {
  MonkeyTable game(/*vsHuman=*/true);
  ASSERT_TRUE(game.UntilPlay());
  game.StandUnderTheTop(true);
  game.Tap(MonkeyTable::kRedHalf);
  game.Run(0.2f);
  game.Tap(MonkeyTable::kBlueHalf);
  ASSERT_TRUE(game.RunUntil([&] { return game.Mg()->GameFinsh; }, 2));
  EXPECT_NE(game.Monkey(false)->monkeyState, EMonkeyState::Idle);
  ASSERT_TRUE(game.RunUntil([&] { return !game.HostPlaying(); }, 3));
  ASSERT_TRUE(game.UntilPlay());
  game.Run(1);
  EXPECT_EQ(game.Monkey(false)->monkeyState, EMonkeyState::Idle);
  EXPECT_EQ(game.At(false), (eng::Vec2{0, 0}));
  game.Tap(MonkeyTable::kBlueHalf);
  EXPECT_EQ(game.Monkey(false)->monkeyState, EMonkeyState::Jump);
  EXPECT_EQ(game.Score(true), "01");
  EXPECT_EQ(game.Score(false), "0");
}

TEST(MonkeyJumpingRules, TheFirstSideToTwoBoutsWins) {
  struct Case {
    std::vector<bool> bouts;  ///< who takes each bout (true: red)
    bool redWins;
    const char* red;
    const char* blue;
  };
  for (const Case& c : std::vector<Case>{{{true, true}, true, "02", "0"},
                                         {{false, true, false}, false, "01", "02"},
                                         {{true, false, true}, true, "02", "01"}}) {
    MonkeyTable game(/*vsHuman=*/true);
    for (bool red : c.bouts) game.WinBout(red);
    ASSERT_TRUE(game.RunUntil([&] { return !game.All("game_end").empty(); }, 2));
    const auto ends = game.All("game_end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0]["red_win"].get<bool>(), c.redWins);
    EXPECT_EQ(game.Score(true), c.red);
    EXPECT_EQ(game.Score(false), c.blue);
    const size_t scores = game.All("score").size();
    game.TapBoth();
    game.Run(2);
    EXPECT_EQ(game.All("score").size(), scores);
    EXPECT_TRUE(game.All("dialog_open", "name", "GameEnd").size() == 1u);
  }
}

// Before play nothing jumps, and the computer does not think.
TEST(MonkeyJumpingRules, NothingMovesBeforePlay) {
  MonkeyTable game(/*vsHuman=*/false, 2);
  ASSERT_TRUE(game.RunUntil([&] { return game.Mg() != nullptr; }, 2));
  game.Tap(MonkeyTable::kRedHalf);
  game.Key("space");
  EXPECT_EQ(game.Monkey(true)->monkeyState, EMonkeyState::Idle);
  EXPECT_EQ(game.JumpSounds(), 0);
  EXPECT_FLOAT_EQ(game.Monkey(false)->aiJumpDelayTime, 0);
  ASSERT_TRUE(game.UntilPlay());
  game.Key("space");
  EXPECT_EQ(game.Monkey(true)->monkeyState, EMonkeyState::Jump);
}

// The computer decides after its wait (easy 5 s, normal 1 s, hard 3 s) and jumps no sooner;
// over a few seeds its jumps come at gaps of its level's wait.
TEST(MonkeyJumpingRules, TheComputerWaitsByDifficulty) {
  const float waits[] = {5.f, 1.f, 3.f};
  float meanGap[3] = {};
  for (int level = 0; level < 3; ++level) {
    int gaps = 0;
    float total = 0;
    for (uint64_t seed : {3u, 8u}) {
      MonkeyTable game(/*vsHuman=*/false, level, 1.f / 30);
      game.engine.random().Seed(seed);
      ASSERT_TRUE(game.UntilPlay());
      const float start = game.engine.time().time();
      ASSERT_TRUE(game.RunUntil([&] { return !game.All("game_event", "name", "ai_decision").empty(); }, 7));
      EXPECT_NEAR(game.All("game_event", "name", "ai_decision")[0]["t"].get<float>() - start, waits[level], 0.05f);
      float last = -1;
      EMonkeyState was = EMonkeyState::Idle;
      game.RunUntil([&] {
        MonkeyMg* blue = game.Monkey(false);
        if (!blue || blue->node()->IsDestroying()) return true;
        if (blue->monkeyState == EMonkeyState::Jump && was != EMonkeyState::Jump) {
          const float now = game.engine.time().time();
          if (last >= 0) {
            total += now - last;
            ++gaps;
          }
          last = now;
        }
        was = blue->monkeyState;
        // A new bout starts the wait over; only gaps inside one bout count.
        if (game.Mg()->GameFinsh) last = -1;
        return false;
      }, 40);
    }
    ASSERT_GT(gaps, 0);
    meanGap[level] = total / float(gaps);
    EXPECT_GT(meanGap[level], waits[level]);
  }
  EXPECT_LT(meanGap[1], meanGap[2]);
  EXPECT_LT(meanGap[2], meanGap[0]);
}

// A decided jump whose moment cannot come (the monkey fell to the ground beyond any plank's
// reach of a good jump, or stands on a level past the list of planks) still goes in the end.
TEST(MonkeyJumpingRules, TheComputerNeverWaitsForEver) {
  struct Case {
    float x;
    int level;
    bool good;
  };
  for (const Case& c : std::vector<Case>{{200, 0, true}, {0, 0, false}, {0, 9, true}, {160, 9, false}}) {
    MonkeyTable game(/*vsHuman=*/false, 2);
    ASSERT_TRUE(game.UntilPlay());
    MonkeyMg* blue = game.Monkey(false);
    blue->monkeyRt->SetAnchoredPosition({c.x, 0});
    blue->monkeyWoodIndex = c.level;
    blue->aiCutPass = true;
    blue->aiPass = c.good;
    EXPECT_TRUE(game.RunUntil([&] { return blue->monkeyState != EMonkeyState::Idle; }, 13))
        << c.x << " " << c.level << " " << c.good;
  }
}

// Leaving mid-jump and mid-banana: the game goes with everything it started.
TEST(MonkeyJumpingRules, LeavingMidGameLeavesNothingBehind) {
  for (bool duringBanana : {false, true}) {
    MonkeyTable game(/*vsHuman=*/false, 1);
    ASSERT_TRUE(game.UntilPlay());
    if (duringBanana) game.StandUnderTheTop(true);
    game.Tap(MonkeyTable::kRedHalf);
    if (duringBanana) {
      ASSERT_TRUE(game.RunUntil([&] { return game.Mg()->GameFinsh; }, 2));
    }
    const size_t scores = game.All("score").size();
    dp::GameBoxMg::Instance()->ExitGame();
    game.Run(3);
    EXPECT_EQ(game.Mg(), nullptr);
    EXPECT_EQ(game.Find("RedMonkey"), nullptr);
    EXPECT_EQ(game.All("score").size(), scores);
    EXPECT_TRUE(game.All("game_end").empty());
  }
}

}  // namespace
}  // namespace MonkeyJumping
