#include <gtest/gtest.h>

#include "core/GameBoxMg.h"
#include "games/music/tests/MusicTable.h"

namespace MusicGame {
namespace {
using testing_support::Table;
using T = EMusicSliderType;

// A tap tile is judged by its y at the press and leaves the road whatever the judgement; the
// band ends themselves are misses.
TEST(MusicRules, ATapIsJudgedByWhereTheTileIs) {
  struct Case {
    float y;
    int points;
  };
  const Case cases[] = {{250, 0}, {199, 1}, {150, 1}, {100, 0}, {60, 2}, {1, 2}, {0, 0}, {-30, 0}};
  Table table(true);
  ASSERT_TRUE(table.Quiet());
  MusicRoadBoxMg& road = table.Road(true, 1);
  int total = 0;
  for (const Case& c : cases) {
    MusicSliderMg* tile = table.Place(road, T::normal, c.y);
    ASSERT_NE(tile, nullptr);
    table.Up(road, table.Down(road));
    total += c.points;
    EXPECT_FALSE(tile->IsShown()) << c.y;
    EXPECT_EQ(table.Points(true), total) << c.y;
  }
  EXPECT_EQ(table.Judged(true, "miss"), 4u);
  EXPECT_EQ(table.Judged(true, "good"), 2u);
  EXPECT_EQ(table.Judged(true, "great"), 2u);
  EXPECT_EQ(table.Points(false), 0);
  EXPECT_EQ(table.All("sound", "clip", "Sound/MusicGame/great").size(), 2u);
}

// A press on an empty road is free; a quick tap inside one frame is judged like any other.
TEST(MusicRules, AnEmptyRoadIsFreeAndAQuickTapCounts) {
  Table table(true, 1, 1.f / 20);
  ASSERT_TRUE(table.Quiet());
  MusicRoadBoxMg& road = table.Road(false, 2);
  table.Up(road, table.Down(road));
  EXPECT_TRUE(table.All("game_event", "name", "judge").empty());
  table.Place(road, T::normal, 50);
  table.QuickTap(table.ButtonPoint(road));
  EXPECT_EQ(table.Points(false), 2);
  EXPECT_EQ(Table::ShownTiles(road), 0u);
}

// A hold tile: judged at the press by its bottom end and at the release by its top end, with a
// good for every full second held between.
TEST(MusicRules, AHoldIsJudgedAtBothEndsWithABonusPerSecond) {
  struct Case {
    float pressAt;    ///< bottom end at the press
    int height;
    float releaseAt;  ///< the top end is released just below this
    int points;
    size_t tail;      ///< bonus goods
  };
  const Case cases[] = {
      {150, 300, 150, 2, 0},  // good + good
      {50, 300, 95, 4, 0},    // great + great
      {50, 700, 95, 4, 1},    // great + great, and a second and a half held
      {150, 300, 60, 2, 0},   // pressed good: a release in the great band is still a good
      {260, 300, 95, 0, 0},   // pressed as a miss: a second miss at the release
  };
  for (const Case& c : cases) {
    Table table(true);
    ASSERT_TRUE(table.Quiet());
    MusicRoadBoxMg& road = table.Road(true, 0);
    MusicSliderMg* tile = table.Place(road, T::xian, c.pressAt, c.height);
    ASSERT_NE(tile, nullptr);
    const int finger = table.Down(road);
    EXPECT_TRUE(tile->IsShown()) << "the tile stays while held";
    ASSERT_TRUE(table.UntilEndBelow(*tile, c.releaseAt));
    table.Up(road, finger);
    EXPECT_FALSE(tile->IsShown());
    EXPECT_EQ(table.Points(true), c.points + int(c.tail)) << c.pressAt << " " << c.height;
    EXPECT_EQ(table.All("game_event", "name", "judge").size(), 2 + c.tail) << c.pressAt << " " << c.height;
  }
}

// A hold tile that slides off while still held is a miss at the release, and the tile that
// reused its place on the road meanwhile is left alone.
TEST(MusicRules, AHoldThatSlidOffIsAMissAndSparesTheNextTile) {
  Table table(true);
  ASSERT_TRUE(table.Quiet());
  MusicRoadBoxMg& road = table.Road(true, 3);
  MusicSliderMg* hold = table.Place(road, T::xian, 150, 300);
  ASSERT_NE(hold, nullptr);
  const int finger = table.Down(road);
  EXPECT_EQ(table.Points(true), 1);
  EXPECT_EQ(table.Place(road, T::normal, 600), nullptr) << "one hold tile at a time";
  ASSERT_TRUE(table.RunUntil([&] { return !hold->IsShown(); }, 3));
  const int held = table.Points(true);
  MusicSliderMg* next = table.Place(road, T::normal, 600);
  ASSERT_EQ(next, hold) << "the pool hands the same tile back";
  table.Up(road, finger);
  EXPECT_TRUE(next->IsShown());
  EXPECT_EQ(table.Points(true), held);
  EXPECT_EQ(table.Judged(true, "miss"), 1u);
}

// While a hold tile is on one side's road, additions to that road are dropped on that side only.
TEST(MusicRules, AHoldTileBlocksAdditionsOnItsSideOnly) {
  Table table(true);
  ASSERT_TRUE(table.Quiet());
  ASSERT_NE(table.Place(table.Road(true, 2), T::xian, 500, 400), nullptr);
  table.Road(true, 2).AddSliderGo(T::normal, 300);
  table.Road(false, 2).AddSliderGo(T::normal, 300);
  EXPECT_EQ(Table::ShownTiles(table.Road(true, 2)), 1u);
  EXPECT_EQ(Table::ShownTiles(table.Road(false, 2)), 1u);
}

// Tiles fall at 450 units a second with more than 25 s left, then 400, then 350.
TEST(MusicRules, TilesFallSlowerAsTheClockRunsDown) {
  Table table(true);
  ASSERT_TRUE(table.UntilPlay());
  MusicGameMg* mg = table.Mg();
  EXPECT_EQ(mg->SliderSpeed, 450);
  ASSERT_TRUE(table.RunUntil([&] { return mg->gameAllTime <= 25; }, 30));
  EXPECT_EQ(mg->SliderSpeed, 400);
  MusicSliderMg* tile = table.Place(table.Road(true, 0), T::normal, 800);
  ASSERT_NE(tile, nullptr);
  const float before = tile->GetPointStartY();
  table.Run(0.5f);
  EXPECT_NEAR(before - tile->GetPointStartY(), 200, 8);
  ASSERT_TRUE(table.RunUntil([&] { return mg->gameAllTime <= 10; }, 20));
  EXPECT_EQ(mg->SliderSpeed, 350);
}

// Two idle players: 0 to 0 after 45 s, which is red's win; nothing scores before play starts
// and no press counts after the end.
TEST(MusicRules, AnIdleGameIsRedsAndNothingCountsAfterTheEnd) {
  Table table(true);
  while (!table.HostPlaying() && table.engine.time().time() < 10) {
    if (!table.Mg()) {
      table.Frame();
      continue;
    }
    table.Place(table.Road(true, 0), T::normal, 50);
    table.Up(table.Road(true, 0), table.Down(table.Road(true, 0)));
  }
  EXPECT_EQ(table.Points(true), 0);
  const float start = table.engine.time().time();
  ASSERT_TRUE(table.RunUntil([&] { return !table.All("game_end").empty(); }, 50));
  EXPECT_NEAR(table.engine.time().time() - start, 45, 0.2);
  EXPECT_TRUE(table.All("game_end")[0]["red_win"].get<bool>());
  ASSERT_NE(table.Mg(), nullptr);
  MusicRoadBoxMg& road = table.Road(false, 1);
  table.Place(road, T::normal, 50);
  table.QuickTap(table.ButtonPoint(road));
  EXPECT_TRUE(table.All("game_event", "name", "judge").empty());
  EXPECT_EQ(table.Points(false), 0);
}

// The computer plays hold tiles as a person does: pressed at the bottom end and released at
// the top end, both judged good or great.
TEST(MusicRules, TheComputerPlaysHoldTiles) {
  for (int level : {0, 2}) {
    Table table(false, level);
    ASSERT_TRUE(table.Quiet());
    MusicRoadBoxMg& road = table.Road(false, 1);
    MusicSliderMg* tile = table.Place(road, T::xian, 700, 400);
    ASSERT_NE(tile, nullptr);
    ASSERT_TRUE(table.RunUntil([&] { return !tile->IsShown(); }, 5));
    EXPECT_EQ(table.Judged(false, "miss"), 0u) << level;
    EXPECT_EQ(table.Judged(false, "good") + table.Judged(false, "great"), 2u) << level;
    EXPECT_GE(table.Points(false), 2) << level;
  }
}

// Leaving mid-game takes the whole board with it; the running game is gone.
TEST(MusicRules, LeavingMidGameLeavesNothing) {
  Table table(false, 1);
  ASSERT_TRUE(table.UntilPlay());
  table.Run(5);
  dp::GameBoxMg::Instance()->ExitGame();
  table.Run(1);
  EXPECT_EQ(table.Mg(), nullptr);
  EXPECT_EQ(MusicGameMg::Instance(), nullptr);
  EXPECT_EQ(table.Find("SliderBox"), nullptr);
  EXPECT_TRUE(table.All("game_end").empty());
}

}  // namespace
}  // namespace MusicGame
