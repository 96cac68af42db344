#include <gtest/gtest.h>

#include <cmath>

#include "core/GameBoxMg.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "games/maze/MazeLayouts.h"
#include "games/maze/MazeThornMg.h"
#include "games/maze/MazeTuning.h"
#include "games/maze/tests/MazeTable.h"

namespace MazeGame {
namespace {
using testing_support::Table;

const std::vector<eng::Vec2>& Route(int maze) { return Mazes()[size_t(maze)].aiPoints; }

// Two people race all three mazes: red takes maze 0, blue maze 1, red maze 2 and the game.
// Each bout scores once, the next maze replaces the last, and the game ends once, red's.
TEST(MazeRules, TwoBoutsWinAndTheMazesComeInTurn) {
  Table table(true);
  const bool winners[] = {true, false, true};
  for (int maze = 0; maze < 3; ++maze) {
    ASSERT_TRUE(table.UntilPlay()) << maze;
    ASSERT_NE(table.Find("Maze" + std::to_string(maze)), nullptr) << maze;
    EXPECT_EQ(table.Maze()->GameIndex, maze);
    const bool red = winners[maze];
    ASSERT_TRUE(table.Follow(red, Route(maze))) << maze;
    table.Frame();
    EXPECT_EQ(table.Bouts(red ? "red" : "blue"), maze == 1 ? 1u : size_t(maze / 2 + 1)) << maze;
  }
  EXPECT_EQ(table.Score(true), "02");
  EXPECT_EQ(table.Score(false), "01");
  // After the last maze comes the first again, though no fourth bout is ever played.
  EXPECT_EQ(table.Maze()->GameIndex, 0);
  ASSERT_TRUE(table.RunUntil([&] { return !table.All("dialog_open", "name", "GameEnd").empty(); }, 3));
  auto ends = table.All("game_end");
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_TRUE(ends[0]["red_win"].get<bool>());
  EXPECT_EQ(table.All("game_event", "name", "bout_won").size(), 3u);
}

// Both penguins touch the destination in the same step: the bout scores one point, not two,
// and the next bout starts with both penguins standing at the next maze's start.
TEST(MazeRules, OnePointWhenBothArriveTogetherAndTheNextBoutStartsStill) {
  Table table(true);
  ASSERT_TRUE(table.UntilPlay());
  const eng::Vec2 goal = Mazes()[0].destination;
  const float gap = kTuning.destinationRadius + kTuning.penguinRadius + 6;
  table.Penguin(true)->PlaceAt(goal + eng::Vec2{gap, 0});
  table.Penguin(false)->PlaceAt(goal + eng::Vec2{0, gap});
  table.Penguin(true)->rd2D->SetVelocity({-300, 0});
  table.Penguin(false)->rd2D->SetVelocity({0, -300});
  ASSERT_TRUE(table.RunUntil([&] { return !table.All("game_event", "name", "bout_won").empty(); }, 1));
  table.Run(0.2f);
  EXPECT_EQ(table.All("game_event", "name", "bout_won").size(), 1u);
  EXPECT_EQ(table.All("score", "text", "01").size(), 1u);
  EXPECT_EQ(table.Score(true) == "01", table.Score(false) == "00");
  ASSERT_TRUE(table.UntilPlay());
  for (bool red : {true, false}) {
    EXPECT_EQ(table.Velocity(red), eng::Vec2{}) << red;
    EXPECT_LT(eng::Vec2::Distance(table.Where(red), kTuning.startPositions[1][red ? 0 : 1]), 1.f) << red;
    EXPECT_EQ(table.Penguin(red)->PenguinState(), EPenguinState::Idle) << red;
  }
}

// The stick moves the penguin where it is pushed, straight along an axis too, at 60 and 20
// frames a second; let go, the penguin is idle and slides to a stop.
TEST(MazeRules, TheStickPushesAndALetGoPenguinSlides) {
  for (float frame : {1.f / 60, 1.f / 20}) {
    Table table(true, 1, frame);
    ASSERT_TRUE(table.UntilPlay());
    const eng::Vec2 start = table.Where(true);
    table.onFrame = [&] { table.Push(true, {0, 1}); };
    table.Run(0.5f);
    table.onFrame = nullptr;
    EXPECT_GT(table.Where(true).y - start.y, 80) << frame;
    EXPECT_NEAR(table.Where(true).x, start.x, 1) << frame;
    EXPECT_EQ(table.Penguin(true)->PenguinState(), EPenguinState::Run);
    EXPECT_NEAR(std::remainder(table.Penguin(true)->Heading(), 360.f), 0, 10) << frame;
    table.Release(true);
    table.Run(0.1f);
    EXPECT_EQ(table.Penguin(true)->PenguinState(), EPenguinState::Idle) << frame;
    EXPECT_GT(table.Velocity(true).y, 10) << frame;
    table.Run(1.5f);
    EXPECT_LT(table.Velocity(true).Length(), 1) << frame;
  }
}

// Two people at one keyboard: red with W A S D, blue with the arrows, diagonals included.
TEST(MazeRules, KeysSteerBothPenguins) {
  Table table(true);
  ASSERT_TRUE(table.UntilPlay());
  const eng::Vec2 red = table.Where(true), blue = table.Where(false);
  for (const char* key : {"s", "a", "down"}) table.engine.input().QueueKey(key, true);
  table.Run(0.3f);
  for (const char* key : {"s", "a", "down"}) table.engine.input().QueueKey(key, false);
  table.Frame();
  const eng::Vec2 redMoved = table.Where(true) - red, blueMoved = table.Where(false) - blue;
  EXPECT_LT(redMoved.x, -20);
  EXPECT_LT(redMoved.y, -20);
  EXPECT_NEAR(redMoved.x, redMoved.y, 3);
  EXPECT_LT(blueMoved.y, -20);
  EXPECT_NEAR(blueMoved.x, 0, 1);
}

// During the countdown a pushed stick moves nothing and nothing scores.
TEST(MazeRules, NothingMovesBeforePlay) {
  Table table(true);
  table.Run(0.3f);
  const eng::Vec2 red = table.Where(true), blue = table.Where(false);
  table.onFrame = [&] {
    table.Push(true, {0, 1});
    table.Push(false, {0, -1});
  };
  ASSERT_TRUE(table.UntilPlay());
  table.onFrame = nullptr;
  EXPECT_EQ(table.Where(true), red);
  EXPECT_EQ(table.Where(false), blue);
  for (auto& s : table.All("score")) EXPECT_EQ(s["value"].get<int>(), 0) << s.dump();
}

// A trap is harmless only while its spikes are down: 1.7 s of every 4 s. A penguin that
// meets it raised is knocked straight away from its centre and steers again 1 s later; a
// second knock restarts that second.
TEST(MazeRules, RaisedTrapsKnockBackAndTheRecoveryRestarts) {
  Table table(true);
  ASSERT_TRUE(table.UntilPlay());
  auto* trap = table.Find("trap_1")->GetComponent<MazeThornMg>();
  auto* collider = table.Find("trap_1")->GetComponent<eng::BoxCollider>();
  // One full cycle, sampled every 0.1 s: the collider is a trigger exactly while Off.
  int off = 0, samples = 0;
  for (; samples < 40; ++samples) {
    EXPECT_EQ(collider->isTrigger(), trap->ThornState() == EThornState::Off);
    off += trap->ThornState() == EThornState::Off;
    table.Run(0.1f);
  }
  EXPECT_NEAR(off, 17, 1);

  ASSERT_TRUE(table.RunUntil([&] { return trap->ThornState() == EThornState::On; }, 5));
  const eng::Vec2 trapAt = Mazes()[0].traps[1];
  const eng::Vec2 from{trapAt.x + 20, trapAt.y + kTuning.trapSize / 2 + kTuning.penguinRadius + 4};
  PenguinBoxMg* red = table.Penguin(true);
  red->PlaceAt(from);
  red->rd2D->SetVelocity({0, -200});
  ASSERT_TRUE(table.RunUntil([&] { return red->PenguinState() == EPenguinState::Hurt; }, 0.5f));
  table.Run(0.3f);
  const eng::Vec2 moved = table.Where(true) - from;
  EXPECT_GT(moved.y, 30);
  EXPECT_GT(eng::Vec2::Dot(moved.Normalized(), (from - trapAt).Normalized()), 0.9f);

  red->OnHurt(table.Where(true) + eng::Vec2{0, -50});
  table.Run(0.8f);  // 1.1 s after the first knock, 0.8 s after the second
  EXPECT_EQ(red->PenguinState(), EPenguinState::Hurt);
  table.Run(0.3f);
  EXPECT_EQ(red->PenguinState(), EPenguinState::Idle);
  EXPECT_FALSE(table.All("sound", "clip", "Sound/MazeGame/maze_sound_damage1").empty() &&
               table.All("sound", "clip", "Sound/MazeGame/maze_sound_damage2").empty());
}

// Leaving in the middle of a bout takes the whole game with it and lets penguins of a later
// game collide again.
TEST(MazeRules, LeavingMidGameLeavesNothing) {
  Table table(false, 2);
  ASSERT_TRUE(table.UntilPlay());
  table.Run(2);
  dp::GameBoxMg::Instance()->ExitGame();
  table.Run(1);
  EXPECT_EQ(table.Find("PenguinRed"), nullptr);
  EXPECT_EQ(table.Find("Maze0"), nullptr);
  EXPECT_EQ(MazeGameMg::Instance.get(), nullptr);
  auto& physics = table.engine.physics();
  const int layer = physics.Layer(kPenguinLayer);
  EXPECT_TRUE(physics.LayersCollide(layer, layer));
  EXPECT_TRUE(table.All("game_end").empty());
}

}  // namespace
}  // namespace MazeGame
