#include <gtest/gtest.h>

#include <cmath>

#include "core/GameBoxMg.h"
#include "engine/Engine.h"
#include "games/snake/SnakeTuning.h"
#include "games/snake/tests/SnakeTable.h"

namespace SnakeGame {
namespace {
using testing_support::Table;

float Angle(float deg) { return std::remainder(deg, 360.f); }

// The shortest way between two field points, round the edges where that is shorter.
eng::Vec2 Shortest(eng::Vec2 d) {
  const eng::Vec2 period = eng::Engine::CanvasSize() + eng::Vec2{2.f * kTuning.offHide, 2.f * kTuning.offHide};
  return {std::remainder(d.x, period.x), std::remainder(d.y, period.y)};
}

// Two people who never touch their sticks: the heads meet in the middle, nobody scores and
// the bout is played again with fresh snakes, as often as they let it.
TEST(SnakeRules, HeadsMeetingReplayTheBout) {
  Table table(true);
  ASSERT_TRUE(table.UntilSnakes());
  ASSERT_TRUE(table.RunUntil([&] { return table.BoutEnds().size() == 2; }, 15));
  for (auto& e : table.BoutEnds()) EXPECT_EQ(e["value"], "heads");
  EXPECT_EQ(table.Score(true), "0");
  EXPECT_EQ(table.Score(false), "0");
  ASSERT_TRUE(table.UntilSnakes(2));
  EXPECT_TRUE(table.Head(true)->bodyList.empty());
  EXPECT_NEAR(table.Head(true)->Point().y, -1218 + kTuning.spawnDistance, 1);
  EXPECT_TRUE(table.All("game_end").empty());
}

// A head that bites its own body gives the point away; red turns back on itself twice and
// blue wins 2 to 0, the game ending once.
TEST(SnakeRules, BitingYourOwnBodyLosesTheBout) {
  Table table(true);
  for (int bout = 1; bout <= 2; ++bout) {
    ASSERT_TRUE(table.UntilSnakes()) << bout;
    // Each snake keeps to its own row, red going left and blue going right.
    table.onFrame = [&] {
      table.Push(true, {-1, 0});
      table.Push(false, {1, 0});
    };
    ASSERT_TRUE(table.RunUntil([&] { return table.Head(true) && table.Head(true)->bodyList.size() == 3; }, 8));
    table.onFrame = [&] {
      table.Push(true, {1, 0});
      table.Push(false, {1, 0});
    };
    ASSERT_TRUE(table.RunUntil([&] { return table.BoutEnds().size() == size_t(bout); }, 3)) << bout;
    table.onFrame = nullptr;
    table.Release(true);
    table.Release(false);
    EXPECT_EQ(table.BoutEnds().back()["value"], "blue");
    if (bout == 1) {
      // The survivor may still grow the segment it was waiting for, and no more.
      const size_t blueLength = table.Head(false)->bodyList.size();
      table.Run(0.9f);
      ASSERT_NE(table.Head(false), nullptr);
      EXPECT_LE(table.Head(false)->bodyList.size(), blueLength + 1);
    }
  }
  EXPECT_EQ(table.Score(false), "02");
  EXPECT_EQ(table.Score(true), "0");
  ASSERT_TRUE(table.RunUntil([&] { return !table.All("dialog_open", "name", "GameEnd").empty(); }, 3));
  ASSERT_EQ(table.All("game_end").size(), 1u);
  EXPECT_FALSE(table.All("game_end")[0]["red_win"].get<bool>());
}

// A head that runs into the other snake's body gives the point to the other side: blue
// crawls along the top while red comes up from below and heads for where the middle of blue's
// body is going to be.
TEST(SnakeRules, RunningIntoTheOtherSnakeGivesItThePoint) {
  Table table(true);
  ASSERT_TRUE(table.UntilSnakes());
  table.onFrame = [&] {
    table.Push(true, {1, 0});
    table.Push(false, {1, 0});
  };
  ASSERT_TRUE(table.RunUntil([&] { return table.Head(false)->bodyList.size() == 3; }, 8));
  table.onFrame = [&] {
    SnakeHeadMg* red = table.Head(true);
    SnakeHeadMg* blue = table.Head(false);
    table.Push(false, {1, 0});
    if (!red || !blue) return;
    const eng::Vec2 middle = blue->bodyList[1]->Point();
    const float lead = eng::Vec2::Distance(middle, red->Point());
    table.Push(true, Shortest(middle + blue->bodyList[1]->Travel() * lead - red->Point()));
  };
  ASSERT_TRUE(table.RunUntil([&] { return !table.BoutEnds().empty(); }, 8));
  EXPECT_EQ(table.BoutEnds()[0]["value"], "blue");
  EXPECT_EQ(table.Score(false), "01");
}

// Steering on the field that wraps: a snake that leaves past an edge comes back at the far
// one, its segments following one by one, and every new segment joins one spacing behind the
// tail along the way it crawls. At 60 and at 20 frames a second.
TEST(SnakeRules, SnakesWrapAndGrowBehindTheirTails) {
  for (float frame : {1.f / 60, 1.f / 20}) {
    Table table(true, 1, frame);
    ASSERT_TRUE(table.UntilSnakes());
    SnakeHeadMg* red = table.Head(true);
    size_t segments = 0;
    int headWraps = 0, tailWraps = 0;
    float lastHeadX = red->Point().x, lastTailX = 0;
    table.onFrame = [&] {
      table.Push(true, {-1, 0});
      table.Push(false, {1, 0});
      if (red->bodyList.size() > segments) {
        // A new segment: one spacing behind the one before it, against the way that one crawls.
        SnakeBodyMg* before = red->bodyList.size() == 1 ? static_cast<SnakeBodyMg*>(red) : red->bodyList[red->bodyList.size() - 2].get();
        const eng::Vec2 gap = before->Point() - red->bodyList.back()->Point();
        EXPECT_NEAR(gap.Length(), kTuning.bodyOffset, 1) << frame;
        EXPECT_GT(eng::Vec2::Dot(gap.Normalized(), before->Travel()), 0.99f) << frame;
        segments = red->bodyList.size();
        lastTailX = red->bodyList[0]->Point().x;
      }
      headWraps += red->Point().x - lastHeadX > 600;
      lastHeadX = red->Point().x;
      if (!red->bodyList.empty()) {
        tailWraps += red->bodyList[0]->Point().x - lastTailX > 600;
        lastTailX = red->bodyList[0]->Point().x;
      }
    };
    table.Run(6);
    table.onFrame = nullptr;
    EXPECT_EQ(headWraps, 1) << frame;
    EXPECT_EQ(tailWraps, 1) << frame;
    EXPECT_GE(segments, 2u) << frame;
    EXPECT_TRUE(table.BoutEnds().empty()) << frame;
    EXPECT_NEAR(Angle(red->Heading() - 90), 0, 1) << frame;
  }
}

// Two people at one keyboard: red steers with W A S D, blue with the arrows, and Space and
// Enter freeze nothing.
TEST(SnakeRules, KeysSteerAndNoKeyFreezesTheSnakes) {
  Table table(true);
  ASSERT_TRUE(table.UntilSnakes());
  for (const char* key : {"a", "right", "space", "return"}) table.engine.input().QueueKey(key, true);
  table.Run(0.8f);
  EXPECT_NEAR(Angle(table.Head(true)->Heading() - 90), 0, 2);
  EXPECT_NEAR(Angle(table.Head(false)->Heading() + 90), 0, 2);
  const eng::Vec2 red = table.Head(true)->Point();
  table.Run(0.5f);
  EXPECT_TRUE(table.Snake()->IsGameStart);
  EXPECT_LT(table.Head(true)->Point().x, red.x - 60);
}

// During the countdown the field is empty and nothing scores; leaving in the middle of a bout
// takes every snake with it.
TEST(SnakeRules, NothingBeforePlayAndNothingAfterLeaving) {
  Table table(false, 2);
  table.Run(0.5f);
  EXPECT_FALSE(table.HostPlaying());
  EXPECT_EQ(table.Head(true), nullptr);
  ASSERT_TRUE(table.UntilSnakes());
  for (auto& s : table.All("score")) EXPECT_EQ(s["value"].get<int>(), 0);
  table.Run(3);
  dp::GameBoxMg::Instance()->ExitGame();
  table.Run(1);
  EXPECT_EQ(table.Find("SnakeHead"), nullptr);
  EXPECT_EQ(table.Find("SnakeBody"), nullptr);
  EXPECT_EQ(SnakeGameMg::Instance.get(), nullptr);
  EXPECT_TRUE(table.All("game_end").empty());
}

}  // namespace
}  // namespace SnakeGame
