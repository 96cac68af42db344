#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/GameBoxMg.h"
#include "games/miner/tests/MinerTable.h"

namespace SuperMinersGame {
namespace {

// Over several seeds: the two halves hold the same kinds at mirrored points, the centre row is
// one tool and three diamonds, and every row keeps to its heights.
TEST(SuperMinersRules, TheFieldIsMirroredWithASharedCentreRow) {
  for (uint64_t seed : {1u, 7u, 42u}) {
    // The field is laid out as the game loads: reload it on a generator of this seed.
    MinerTable game(/*vsHuman=*/true);
    ASSERT_TRUE(game.RunUntil([&] { return game.Mg() != nullptr; }, 2));
    game.engine.random().Seed(seed);
    dp::GameBoxMg::Instance()->ExitGame();
    game.Run(0.5f);
    dp::GameBoxMg::Instance()->AddGame(kGameName);
    ASSERT_TRUE(game.UntilPlay());
    std::map<std::pair<int, int>, EStoneType> at;
    int centre = 0, buffs = 0, diamonds = 0;
    for (const auto& child : game.Mg()->stoneBoxRt->children()) {
      auto* stone = child->GetComponent<StoneMg>();
      ASSERT_NE(stone, nullptr);
      const eng::Vec2 p = child->anchoredPosition();
      EXPECT_LE(std::fabs(p.x), kTuning.fieldWidth / 2) << seed;
      at[{int(std::lround(p.x)), int(std::lround(p.y))}] = stone->stoneType;
      if (std::fabs(p.y) < 100) {
        ++centre;
        buffs += stone->stoneType == EStoneType::buff;
        diamonds += stone->stoneType == EStoneType::diamond;
      } else {
        const float y = std::fabs(p.y);
        EXPECT_TRUE((y >= 151 && y <= 200) || (y >= 351 && y <= 400)) << y;
      }
    }
    EXPECT_EQ(centre, 4);
    EXPECT_EQ(buffs, 1);
    EXPECT_EQ(diamonds, 3);
    for (auto& [p, type] : at) {
      if (std::abs(p.second) < 100) continue;
      auto mirror = at.find({p.first, -p.second});
      ASSERT_NE(mirror, at.end()) << p.first << "," << p.second;
      EXPECT_EQ(mirror->second, type);
    }
    EXPECT_EQ(int(at.size()), game.Mg()->stoneNumAll);
  }
}

// A shot straight up the field catches what it meets, winds it in at that kind's speed and
// scores its points; a miss at a wall winds back empty at 600 and scores nothing. A second
// tap while the claw is out does nothing.
TEST(SuperMinersRules, ACatchWindsInAtItsKindsSpeedAndScoresItsPoints) {
  struct Case {
    EStoneType type;
    float wind;
    const char* score;
  };
  for (const Case& c : std::vector<Case>{{EStoneType::idle, 600, "0"},       {EStoneType::stone, 550, "01"},
                                         {EStoneType::stoneBig, 300, "03"},  {EStoneType::gold, 500, "02"},
                                         {EStoneType::goldBig, 300, "05"},   {EStoneType::diamond, 550, "06"},
                                         {EStoneType::buff, 550, "01"}}) {
    SCOPED_TRACE(StoneName(c.type));
    MinerTable game(/*vsHuman=*/true);
    ASSERT_TRUE(game.UntilPlay());
    std::vector<std::pair<EStoneType, eng::Vec2>> field{{EStoneType::stone, {420, 380}}};
    if (c.type != EStoneType::idle) field.push_back({c.type, {0, -200}});
    game.LayOut(field);
    game.ShootAt(true, 0);
    RopeMg* red = game.Rope(true);
    EXPECT_EQ(red->ropeState(), ERopeState::Forward);
    game.Tap(MinerTable::kRedHalf);
    ASSERT_TRUE(game.RunUntil([&] { return red->ropeState() == ERopeState::Back; }, 6));
    EXPECT_EQ(red->getStoneType, c.type);
    EXPECT_FLOAT_EQ(red->beSpeed, c.wind);
    ASSERT_TRUE(game.UntilSwinging(true));
    EXPECT_EQ(game.Score(true), c.score);
    EXPECT_EQ(game.Shots(true), 1);
    EXPECT_FLOAT_EQ(red->Length(), kTuning.ropeRest);
    EXPECT_EQ(red->mClamp->mStoneMg.get(), nullptr);
    EXPECT_EQ(red->isBuff, c.type == EStoneType::buff);
    game.Run(0.1f);
    EXPECT_EQ(game.Mg()->StonesInField(), 1);
    EXPECT_TRUE(game.All("game_end").empty());
  }
}

// After the tool, shots go out at 900 and wind in 1.5 times faster, for the rest of the game.
TEST(SuperMinersRules, TheToolSpeedsThatSidesClaw) {
  MinerTable game(/*vsHuman=*/true);
  ASSERT_TRUE(game.UntilPlay());
  game.LayOut({{EStoneType::buff, {0, -200}}, {EStoneType::gold, {0, -100}}, {EStoneType::stone, {420, 380}}});
  for (auto [wind, out] : std::vector<std::pair<float, float>>{{550, 600}, {750, 900}, {900, 900}}) {
    game.ShootAt(true, 0);
    EXPECT_FLOAT_EQ(game.Rope(true)->beSpeed, out);
    ASSERT_TRUE(game.RunUntil([&] { return game.Rope(true)->ropeState() == ERopeState::Back; }, 6));
    EXPECT_FLOAT_EQ(game.Rope(true)->beSpeed, wind);
    ASSERT_TRUE(game.UntilSwinging(true));
  }
  EXPECT_EQ(game.Score(true), "03");
  EXPECT_FALSE(game.Rope(false)->isBuff);
}

// The claws shoot straight at each other: each passes the other (a claw is no treasure and no
// wall) and stops at the far wall.
TEST(SuperMinersRules, ClawsPassEachOther) {
  MinerTable game(/*vsHuman=*/true);
  ASSERT_TRUE(game.UntilPlay());
  game.LayOut({{EStoneType::stone, {420, 380}}});
  game.ShootBoth(0);
  float longest = 0;
  ASSERT_TRUE(game.RunUntil([&] {
    longest = std::max(longest, game.Rope(true)->Length());
    return game.Rope(true)->ropeState() == ERopeState::Back && game.Rope(false)->ropeState() == ERopeState::Back;
  }, 6));
  EXPECT_GT(longest, 2 * kTuning.minerY);
  EXPECT_EQ(game.Rope(true)->getStoneType, EStoneType::idle);
  EXPECT_EQ(game.Rope(false)->getStoneType, EStoneType::idle);
}

// Both claws reach the one treasure left in the same step: the first claim takes it, it scores
// once, the other claw goes on to the wall, and the game ends with that point.
TEST(SuperMinersRules, OneTreasureTouchedByBothClawsScoresOnce) {
  for (float frame : {1.f / 60, 1.f / 20}) {
    MinerTable game(/*vsHuman=*/true, 1, frame);
    ASSERT_TRUE(game.UntilPlay());
    game.LayOut({{EStoneType::diamond, {0, 0}}});
    game.ShootBoth(0);
    ASSERT_TRUE(game.RunUntil([&] { return !game.All("game_end").empty(); }, 10));
    game.Run(0.3f);
    const int red = std::stoi(game.Score(true)), blue = std::stoi(game.Score(false));
    EXPECT_EQ(red + blue, 6) << frame;
    EXPECT_EQ(game.All("game_event", "name", "scored").size(), 1u);
    EXPECT_EQ(game.All("game_end").size(), 1u);
  }
}

// The last treasure in the field is wound in while the other claw still carries one: the game
// ends there, and the carried one is not scored.
TEST(SuperMinersRules, TheLastTreasureInEndsTheGameWhateverTheOtherClawHolds) {
  MinerTable game(/*vsHuman=*/true);
  ASSERT_TRUE(game.UntilPlay());
  game.LayOut({{EStoneType::gold, {0, -300}}, {EStoneType::goldBig, {0, 200}}});
  game.ShootAt(true, 0);
  game.Run(0.2f);
  game.ShootAt(false, 0);
  ASSERT_TRUE(game.RunUntil([&] { return !game.All("game_end").empty(); }, 10));
  const auto ends = game.All("game_end");
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_TRUE(ends[0]["red_win"].get<bool>());
  EXPECT_EQ(game.Score(true), "02");
  EXPECT_EQ(game.Score(false), "0");
  game.Run(3);
  EXPECT_EQ(game.All("game_event", "name", "scored").size(), 1u);
  EXPECT_EQ(game.All("game_end").size(), 1u);
}

// Before play the ropes hang still and a tap shoots nothing.
TEST(SuperMinersRules, NothingMovesBeforePlay) {
  MinerTable game(/*vsHuman=*/false, 2);
  ASSERT_TRUE(game.RunUntil([&] { return game.Mg() != nullptr; }, 2));
  game.Tap(MinerTable::kRedHalf);
  game.Key("space");
  game.Run(1);
  EXPECT_EQ(game.Shots(true), 0);
  EXPECT_FLOAT_EQ(game.Rope(true)->ropeRt->localRotation(), 0);
  EXPECT_FLOAT_EQ(game.Rope(false)->beAiDelayTime, 0);
  ASSERT_TRUE(game.UntilPlay());
  game.Key("space");
  EXPECT_EQ(game.Shots(true), 1);
}

// The computer swings for its level's wait before it looks (easy 5 s, normal 4 s, hard 3 s), so
// over a few seeds the harder it is the sooner its shots come.
TEST(SuperMinersRules, TheComputerWaitsAndAimsByDifficulty) {
  const float waits[] = {5.f, 4.f, 3.f};
  float meanGap[3] = {};
  for (int level = 0; level < 3; ++level) {
    float total = 0;
    int gaps = 0;
    for (uint64_t seed : {2u, 9u}) {
      MinerTable game(/*vsHuman=*/false, level, 1.f / 30);
      game.engine.random().Seed(seed);
      ASSERT_TRUE(game.UntilPlay());
      const float start = game.engine.time().time();
      game.RunUntil([&] { return game.Mg() == nullptr || game.Shots(false) >= 4; }, 60);
      std::vector<float> times{start};
      for (auto& e : game.All("game_event", "name", "shoot")) times.push_back(e["t"].get<float>());
      ASSERT_GE(times.size(), 2u);
      EXPECT_GE(times[1] - start, waits[level]);
      for (size_t i = 1; i < times.size(); ++i) {
        total += times[i] - times[i - 1];
        ++gaps;
      }
    }
    meanGap[level] = total / float(gaps);
  }
  EXPECT_LT(meanGap[2], meanGap[1]);
  EXPECT_LT(meanGap[1], meanGap[0]);
}

// Leaving with a claw out and a treasure on it: the game goes, and nothing of it stays.
TEST(SuperMinersRules, LeavingMidShotLeavesNothingBehind) {
  MinerTable game(/*vsHuman=*/true);
  ASSERT_TRUE(game.UntilPlay());
  game.LayOut({{EStoneType::gold, {0, -300}}, {EStoneType::stone, {420, 380}}});
  game.ShootAt(true, 0);
  ASSERT_TRUE(game.RunUntil([&] { return game.Rope(true)->ropeState() == ERopeState::Back; }, 6));
  dp::GameBoxMg::Instance()->ExitGame();
  game.Run(2);
  EXPECT_EQ(game.Mg(), nullptr);
  EXPECT_EQ(game.Find("clampBox"), nullptr);
  EXPECT_TRUE(game.All("game_end").empty());
  EXPECT_TRUE(game.All("game_event", "name", "scored").empty());
}

}  // namespace
}  // namespace SuperMinersGame
