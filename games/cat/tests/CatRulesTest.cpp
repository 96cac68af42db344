#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>

#include "core/GameBoxMg.h"
#include "games/cat/tests/CatTable.h"

namespace CatGame {
namespace {
using testing_support::Table;

// What a fish scores as it leaves, by how much of it the cat ate: a fish of 100 eaten whole
// gives 2, one of 299 gives 5, a nibble under 90 units or a missed fish 1; each fish scores
// once, also at 20 frames a second where several contacts arrive in one frame.
TEST(CatRules, AFishScoresByTheLengthEatenOnce) {
  struct Case {
    const char* name;
    int height;
    float nibble;  ///< units the cat eats before it steps aside; 0 misses, -1 eats it whole
    int points;
  };
  const Case cases[] = {{"100 whole", 100, -1, 2}, {"299 whole", 299, -1, 5}, {"200 whole", 200, -1, 3},
                        {"nibble", 200, 20, 1},    {"missed", 150, 0, 1}};
  for (float frame : {1.f / 60, 1.f / 20}) {
    for (const Case& c : cases) {
      Table t(/*vsHuman=*/true, 1, frame);
      t.onlyMine = true;
      ASSERT_TRUE(t.UntilPlay());
      const float x = c.nibble == 0 ? 150.f : 0.f;
      const eng::Vec2 under = Table::Screen(true, {0, 300});
      const int finger = t.Hold(under);
      CatFushBoxMg* fish = t.Drop(true, c.height, 600, x, kTuning.mouthY + float(c.height) + 200);
      if (c.nibble > 0) {
        ASSERT_TRUE(t.RunUntil([&] { return c.height - fish->Height() >= c.nibble; }, 3)) << c.name;
        t.engine.input().QueueTouch(finger, eng::TouchPhase::Moved, Table::Screen(true, {-170, 300}));
      }
      t.Run(2.5f);
      const std::string which = std::string(c.name) + " at " + std::to_string(int(1 / frame)) + " fps";
      EXPECT_EQ(t.Scores(true), 1) << which;
      EXPECT_EQ(t.Points(true), c.points) << which;
      EXPECT_EQ(t.Score(true), (c.points < 10 ? "0" : "") + std::to_string(c.points)) << which;
      EXPECT_EQ(t.Scores(false), 0) << which;
    }
  }
}

// A finger steers only the cat of its half, and never past x = ±175; against the computer a
// finger in the top half moves nothing. Keys steer along the screen as both players see it.
TEST(CatRules, FingersAndKeysSteerOnlyTheirOwnCat) {
  struct Case {
    bool vsHuman;
    const char* input;
    float redX, blueX;  ///< box x afterwards (blue's box is turned round)
  };
  const Case cases[] = {{true, "red finger far right", kTuning.maxX, 0},
                        {true, "blue finger far right", 0, -kTuning.maxX},
                        {true, "red finger at 100", 100, 0},
                        {false, "blue finger far right", 0, -1},
                        {true, "d", kTuning.maxX, 0},
                        {true, "right", 0, -kTuning.maxX}};
  for (const Case& c : cases) {
    Table t(c.vsHuman);
    t.onlyMine = true;
    ASSERT_TRUE(t.UntilPlay());
    const std::string input = c.input;
    if (input == "red finger far right") t.Hold({1120, 400});
    else if (input == "blue finger far right") t.Hold({1120, 2000});
    else if (input == "red finger at 100") t.Hold(Table::Screen(true, {100, 400}));
    else {
      t.engine.input().QueueKey(input, true);
      t.Run(0.5f);
    }
    t.Run(0.2f);
    EXPECT_NEAR(t.CatX(true), c.redX, 0.01f) << input;
    if (c.blueX != -1) {
      EXPECT_NEAR(t.CatX(false), c.blueX, 0.01f) << input;
    } else {
      EXPECT_NEAR(t.CatX(false), 0, 0.01f) << input << ": the computer chases nothing, with no fish about";
    }
  }
}

// Every fish comes as a pair: the same length, speed and place in both halves, at the same
// moment.
TEST(CatRules, BothHalvesGetTheSameFishAtOnce) {
  Table t(/*vsHuman=*/true);
  ASSERT_TRUE(t.UntilPlay());
  using Fish = std::tuple<int, int, float>;
  int pairs = 0;
  for (int frame = 0; frame < 60 * 6; ++frame) {
    t.Frame();
    std::map<bool, std::vector<Fish>> fresh;
    for (bool red : {true, false}) {
      eng::Node* box = red ? t.Game()->redBoxRt.get() : t.Game()->blueBoxRt.get();
      for (auto& c : box->children()) {
        auto* f = c->GetComponent<CatFushBoxMg>();
        if (f && c->activeSelf() && f->Y() == float(f->defultHeight) + kTuning.fushStartY)
          fresh[red].push_back({f->defultHeight, f->moveSpeed, c->anchoredPosition().x});
      }
    }
    ASSERT_EQ(fresh[true], fresh[false]) << "frame " << frame;
    pairs += int(fresh[true].size());
  }
  EXPECT_GE(pairs, 5);
}

// The clock shows 30 through the countdown, counts down in whole seconds, and at 0 the
// higher score wins; no fish comes after it, and those still falling through the host's last
// moments score nothing.
TEST(CatRules, TheClockEndsTheGameAndNothingScoresAfterIt) {
  Table t(/*vsHuman=*/true);
  ASSERT_TRUE(t.RunUntil([&] { return t.Game() != nullptr; }, 5));
  auto clock = [&] { return t.Game()->timeTxt.front()->text(); };
  EXPECT_EQ(clock(), "30");
  ASSERT_TRUE(t.UntilPlay());
  t.Run(1.05f);
  EXPECT_EQ(clock(), "29");
  const int finger = t.Hold(Table::Screen(true, {0, 300}));
  (void)finger;
  ASSERT_TRUE(t.RunUntil([&] { return !t.All("game_end").empty(); }, 31));
  EXPECT_EQ(clock(), "0");
  const auto end = t.All("game_end").front();
  EXPECT_NEAR(end["t"].get<double>() - t.All("play_start").front()["t"].get<double>(), 30, 0.05);
  const int red = t.Game()->GardeVal(), blue = t.Game()->GardeEnemyVal();
  EXPECT_EQ(end["red_win"].get<bool>(), red >= blue);
  const size_t scoresAtEnd = t.All("score").size();
  t.Drop(true, 120, 1199, 0, 700);  // a fish right over red's cat as the game ends
  for (int i = 0; i < 36; ++i) {
    t.Frame();
    for (auto& c : t.Game()->redBoxRt->children()) {
      auto* f = c->GetComponent<CatFushBoxMg>();
      EXPECT_FALSE(f && c->activeSelf() && f->Y() == float(f->defultHeight) + kTuning.fushStartY) << "a fish after the end";
    }
  }
  EXPECT_EQ(t.All("score").size(), scoresAtEnd);
  EXPECT_EQ(t.All("game_end").size(), 1u);
}

// Leaving mid-game takes everything with it: no end, no music, no fish.
TEST(CatRules, LeavingMidGameEndsNothing) {
  Table t(/*vsHuman=*/false);
  ASSERT_TRUE(t.UntilPlay());
  t.Run(5);
  dp::GameBoxMg::Instance()->ExitGame();
  t.Run(30);
  EXPECT_TRUE(t.All("game_end").empty());
  EXPECT_EQ(CatGameMg::Instance.get(), nullptr);
  EXPECT_EQ(t.Find("redBoxRt"), nullptr);
}

}  // namespace
}  // namespace CatGame
