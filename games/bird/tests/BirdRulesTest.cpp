#include <gtest/gtest.h>

#include <string>

#include "core/GameBoxMg.h"
#include "games/bird/BirdTuning.h"
#include "games/bird/tests/BirdTable.h"

namespace BirdGame {
namespace {
using testing_support::Table;

TEST(BirdRules, LivesShowOnlyOncePlayStartsAndBirdsSlideIntoPlace) {
  Table t(/*vsHuman=*/true);
  ASSERT_TRUE(t.UntilLane());
  const double start = t.All("play_start").at(0)["t"].get<double>();
  for (auto& s : t.All("score", "text", "01")) EXPECT_GE(s["t"].get<double>(), start) << "a life shown before play";
  EXPECT_EQ(t.Score(true), "01");
  EXPECT_EQ(t.Score(false), "01");
  EXPECT_FLOAT_EQ(t.Game()->birdBoxRedRt->anchoredPosition().y, kTuning.birdBoxRedY);
  EXPECT_FLOAT_EQ(t.Game()->birdBoxBlueRt->anchoredPosition().y, kTuning.birdBoxBlueY);
}

// Without taps each bird drifts to its own player's right and stops at the edge; a bird kept
// in the air by taps closer than the flight time flies on all the way to the other edge.
TEST(BirdRules, BirdsDriftToTheirSideAndTapsKeepThemFlying) {
  Table t(/*vsHuman=*/true);
  ASSERT_TRUE(t.UntilLane());
  t.Run(1.2f);
  EXPECT_FLOAT_EQ(t.BirdX(true), kTuning.maxX);
  EXPECT_FLOAT_EQ(t.BirdX(false), -kTuning.maxX);
  for (int i = 0; i < 8; ++i) {
    t.ClearBars();
    t.TapSide(true);
    t.Run(0.1f);
  }
  EXPECT_EQ(t.Bird(true)->birdState, EBirdState::Fly);
  EXPECT_FLOAT_EQ(t.BirdX(true), -kTuning.maxX);
  EXPECT_FLOAT_EQ(t.BirdX(false), -kTuning.maxX) << "red's taps never move blue";
  t.Run(0.4f);
  EXPECT_EQ(t.Bird(true)->birdState, EBirdState::Idle);
  EXPECT_GT(t.BirdX(true), -kTuning.maxX);
}

// A finger that goes down and up inside one long frame still flaps; against the computer a
// finger anywhere flaps red and blue's key is the computer's; between two people each half
// and each action key flaps its own bird.
TEST(BirdRules, TapsAndKeysFlapTheirOwnBird) {
  struct Case {
    bool vsHuman;
    const char* what;
    bool expectRed, expectBlue;
  };
  const Case cases[] = {{true, "quick red", true, false},  {true, "quick blue", false, true},
                        {false, "quick blue", true, false}, {true, "space", true, false},
                        {true, "return", false, true},      {false, "return", false, false}};
  for (const Case& c : cases) {
    Table t(c.vsHuman, 1, 1.f / 20);
    ASSERT_TRUE(t.UntilLane());
    t.Run(1);
    const std::string what = c.what;
    if (what == "quick red") t.QuickTap(Table::kRedPoint);
    else if (what == "quick blue") t.QuickTap(Table::kBluePoint);
    else t.Key(what);
    EXPECT_EQ(t.Bird(true)->birdState == EBirdState::Fly, c.expectRed) << what << " vs human " << c.vsHuman;
    if (c.vsHuman) {
      EXPECT_EQ(t.Bird(false)->birdState == EBirdState::Fly, c.expectBlue) << what;
    }
  }
}

// Who crashes decides the game, a second after the crash: one crash is the other side's
// win; two in one frame show 00 on both sides and end once, as red's win; a bird that two
// bars hit together loses one life and never shows less than 00.
TEST(BirdRules, CrashesDecideTheWinnerOnceASecondLater) {
  struct Case {
    const char* name;
    int redBars, blueBars;
    const char* redText;
    const char* blueText;
    bool redWins;
  };
  const Case cases[] = {{"red crashes", 1, 0, "00", "01", false},
                        {"blue crashes", 0, 1, "01", "00", true},
                        {"both crash", 1, 1, "00", "00", true},
                        {"red hit twice", 2, 0, "00", "01", false}};
  for (const Case& c : cases) {
    Table t(/*vsHuman=*/true);
    ASSERT_TRUE(t.UntilLane());
    t.Run(1.2f);  // both birds rest at their edges
    t.ClearBars();
    for (int i = 0; i < c.redBars; ++i) t.LayBar(true, EPipelineType::right, 400 + 20 * i, 0);
    for (int i = 0; i < c.blueBars; ++i) t.LayBar(false, EPipelineType::left, 400, 0);
    t.Run(0.1f);
    EXPECT_EQ(t.Score(true), c.redText) << c.name;
    EXPECT_EQ(t.Score(false), c.blueText) << c.name;
    EXPECT_FALSE(t.Game()->Playing()) << c.name << ": the lane stops at the crash";
    t.Run(0.8f);
    EXPECT_TRUE(t.All("game_end").empty()) << c.name << ": the end waits a second";
    t.Run(0.3f);
    auto ends = t.All("game_end");
    ASSERT_EQ(ends.size(), 1u) << c.name;
    EXPECT_EQ(ends[0]["red_win"].get<bool>(), c.redWins) << c.name;
    t.Run(1.5f);
    EXPECT_EQ(t.All("game_end").size(), 1u) << c.name;
    for (auto& s : t.All("score")) EXPECT_GE(s["value"].get<int>(), 0) << c.name;
  }
}

// A bar that stops just short of the bird, or lies beside it, takes no life.
TEST(BirdRules, ABarThatMissesTakesNoLife) {
  Table t(/*vsHuman=*/true);
  ASSERT_TRUE(t.UntilLane());
  t.Run(1.2f);
  t.ClearBars();
  const float tipToBird = kTuning.laneHalfWidth - kTuning.maxX - kTuning.birdRadius;
  t.LayBar(true, EPipelineType::right, int(tipToBird) - 10, 0);
  t.LayBar(false, EPipelineType::right, 499, 0);  // blue rests at the left edge
  t.Run(0.2f);
  EXPECT_EQ(t.Score(true), "01");
  EXPECT_EQ(t.Score(false), "01");
  EXPECT_TRUE(t.Game()->Playing());
}

// Leaving in the second between the crash and the end ends nothing: no end, no end dialog,
// and nothing of the game stays.
TEST(BirdRules, LeavingAfterACrashCancelsTheEnd) {
  Table t(/*vsHuman=*/true);
  ASSERT_TRUE(t.UntilLane());
  t.Run(1.2f);
  t.ClearBars();
  t.LayBar(true, EPipelineType::right, 400, 0);
  t.Run(0.3f);
  ASSERT_EQ(t.Score(true), "00");
  dp::GameBoxMg::Instance()->ExitGame();
  t.Run(2);
  EXPECT_TRUE(t.All("game_end").empty());
  EXPECT_TRUE(t.All("dialog_open", "name", "GameEnd").empty());
  EXPECT_EQ(t.Find("BirdBoxRed"), nullptr);
  EXPECT_EQ(BirdGameMg::Instance.get(), nullptr);
}

// The lane speeds up by time played: after 30 s bars fall at twice the base speed and reach
// 300 to 499 into the lane.
TEST(BirdRules, AfterThirtySecondsBarsFallTwiceAsFastAndReachFurther) {
  Table t(/*vsHuman=*/true);
  ASSERT_TRUE(t.UntilLane());
  EXPECT_FLOAT_EQ(t.Game()->MoveSpeed(), float(kTuning.moveSpeed));
  t.Game()->gameTime = 30;
  EXPECT_FLOAT_EQ(t.Game()->MoveSpeed(), 2.f * float(kTuning.moveSpeed));
  t.Bird(true)->node()->GetComponent<eng::Collider>()->SetEnabled(false);
  t.Bird(false)->node()->GetComponent<eng::Collider>()->SetEnabled(false);
  t.ClearBars();
  int seen = 0;
  for (int frame = 0; frame < 60 * 12; ++frame) {
    for (BirdPipelineMg* bar : t.Bars()) {
      const float y = bar->node()->anchoredPosition().y;
      if (y != kTuning.pipelineStartY) continue;  // a bar just laid in
      ++seen;
      EXPECT_GE(bar->PipelineHeight, 300);
      EXPECT_LE(bar->PipelineHeight, 499);
      t.Frame();
      EXPECT_NEAR(bar->node()->anchoredPosition().y, y - 2 * kTuning.moveSpeed * Table::kFrame, 0.01f);
    }
    t.Frame();
  }
  EXPECT_GE(seen, 5);
}

// Blue against the computer, with red's bird out of harm's way: the computer always steers
// right in its opening period (10, 15, 20 s by difficulty), then misses bars as its table
// says, and lasts longer the harder it is.
TEST(BirdRules, TheComputerLastsLongerTheHarderItIs) {
  const float cap = 120;
  float total[3] = {0, 0, 0};
  int decided[3] = {0, 0, 0}, missed[3] = {0, 0, 0};
  for (int level = 0; level < 3; ++level) {
    for (uint64_t seed : {1, 2, 3, 4, 5, 6}) {
      Table t(/*vsHuman=*/false, level, 1.f / 20, seed);
      ASSERT_TRUE(t.UntilLane());
      const double start = t.engine.time().time();
      t.Bird(true)->node()->GetComponent<eng::Collider>()->SetEnabled(false);
      t.RunUntil([&] { return t.Score(false) == "00"; }, cap);
      const float lasted = t.Game()->gameTime;
      EXPECT_GE(lasted, kTuning.aiSafeTime[size_t(level)]) << "level " << level << " seed " << seed;
      total[level] += lasted;
      for (auto& e : t.All("game_event", "name", "ai_steer")) {
        if (e["t"].get<double>() - start < kTuning.aiSafeTime[size_t(level)]) continue;
        ++decided[level];
        if (e.value("value", "") == "miss") ++missed[level];
      }
    }
  }
  // Its misses after the opening follow the table (0.4, 0.2, 0.1 of the bars), and the hard
  // computer outlasts the others by far.
  double rate[3];
  for (int level = 0; level < 3; ++level) {
    ASSERT_GT(decided[level], 40) << "level " << level;
    rate[level] = double(missed[level]) / decided[level];
    EXPECT_NEAR(rate[level], 1 - kTuning.aiPassGain[size_t(level)], 0.1) << "level " << level;
  }
  EXPECT_GT(rate[0], rate[1]);
  EXPECT_GT(rate[1], rate[2]);
  EXPECT_LT(total[0], total[2]);
  EXPECT_LT(total[1], total[2]);
}

}  // namespace
}  // namespace BirdGame
