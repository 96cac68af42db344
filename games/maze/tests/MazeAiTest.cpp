#include <gtest/gtest.h>

#include "games/maze/MazeLayouts.h"
#include "games/maze/tests/MazeTable.h"

namespace MazeGame {
namespace {
using testing_support::Table;

// The computer runs its waypoints and wins both bouts against a red who never moves, at 60
// and at 20 frames a second, and the harder it is the sooner it gets there: over the two
// mazes and both frame rates, since a trap it meets at the wrong moment costs any level time.
TEST(MazeAi, FinishesEveryLevelTheHarderTheSooner) {
  double took[3] = {0, 0, 0};
  for (float frame : {1.f / 60, 1.f / 20}) {
    for (int level = 0; level < 3; ++level) {
      Table table(false, level, frame);
      ASSERT_TRUE(table.UntilPlay());
      ASSERT_TRUE(table.RunUntil([&] { return !table.All("game_end").empty(); }, 150)) << level << " at " << frame;
      EXPECT_EQ(table.Score(false), "02");
      took[level] += table.All("game_end")[0]["t"].get<double>();
    }
  }
  EXPECT_GT(took[0], took[1] + 10);
  EXPECT_GT(took[1], took[2] + 10);
}

// Pressed into a corner of two wall pieces, the computer counts one step at a time, and after
// 200 steps it heads back to its previous waypoint: at waypoint 0 that is waypoint 0 again.
// Past the last waypoint it keeps heading for the last one.
TEST(MazeAi, BacksOffAfterTwoHundredStepsAgainstWalls) {
  Table table(false, 1);
  ASSERT_TRUE(table.UntilPlay());
  PenguinBoxMg* blue = table.Penguin(false);
  blue->PlaceAt({260, 60});
  blue->aiTragetV2 = {-300, -300};  // through the corner of the wall below and the wall left
  table.Run(2);
  EXPECT_NEAR(blue->aiCollisionWallTime, 100, 3);
  ASSERT_TRUE(table.RunUntil([&] { return !table.All("game_event", "name", "ai_back").empty(); }, 2.5f));
  EXPECT_EQ(table.All("game_event", "name", "ai_back")[0]["value"].get<int>(), 0);
  EXPECT_EQ(blue->aiTragetV2, Mazes()[0].aiPoints[0]);
  EXPECT_EQ(blue->PenguinState(), EPenguinState::Idle);
  table.Run(0.85f);
  EXPECT_EQ(blue->PenguinState(), EPenguinState::Run);
  EXPECT_EQ(table.Maze()->GetAiTraget(99), Mazes()[0].aiPoints.back());
}

}  // namespace
}  // namespace MazeGame
