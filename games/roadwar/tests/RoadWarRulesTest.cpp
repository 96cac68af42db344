#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/GameBoxMg.h"
#include "games/roadwar/RoadWarTypes.h"
#include "games/roadwar/tests/RoadWarTable.h"

namespace RoadWarGame {
namespace {
using testing_support::Table;

TEST(RoadWarRules, GatesChangeThePower) {
  struct Case {
    IBuffClass gate;
    int power, after;
    const char* label;
  };
  const std::vector<Case> cases = {
      {{5, EbuffType::add}, 0, 5, "+5"},       {{600, EbuffType::lose}, 215, -385, "-600"},
      {{2, EbuffType::chen}, -4, -8, "\u00d72"}, {{3, EbuffType::chu}, 7, 2, "\u00f73"},
      {{3, EbuffType::chu}, -7, -2, "\u00f73"},  {{0, EbuffType::chu}, 9, 9, "\u00f70"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.gate.Apply(c.power), c.after) << c.label << " on " << c.power;
    EXPECT_EQ(c.gate.Label(), c.label);
  }
}

// A finger picks the lane under it on its own half: red's from below, blue's from above on
// blue's road, which is turned round to face its player. Against the computer the top half
// steers nothing. A tap that goes down and up inside one frame counts the same.
TEST(RoadWarRules, TapsChooseTheLaneUnderTheFinger) {
  struct Case {
    bool vsHuman, red, screenLeft, quick;
    float wantScreenX;  ///< where the tapped side's dragon ends up; NAN: it stays put
  };
  const float left = 562.5f - 175, right = 562.5f + 175;
  const std::vector<Case> cases = {
      {true, true, false, false, right},  {true, true, true, true, left},
      {true, false, true, false, left},   {true, false, false, true, right},
      {false, false, true, false, NAN},   {false, false, false, true, NAN},
  };
  for (const Case& c : cases) {
    Table table(c.vsHuman);
    ASSERT_TRUE(table.UntilPlay());
    const eng::Vec2 before = table.DragonOnScreen(c.red);
    const eng::Vec2 other = table.DragonOnScreen(!c.red);
    if (c.quick) table.QuickTap(Table::HalfPoint(c.red, c.screenLeft));
    else table.Tap(Table::HalfPoint(c.red, c.screenLeft));
    table.Run(0.5f);
    const float x = table.DragonOnScreen(c.red).x;
    if (std::isnan(c.wantScreenX)) EXPECT_FLOAT_EQ(x, before.x);
    else EXPECT_NEAR(x, c.wantScreenX, 0.01f) << "red " << c.red << " left " << c.screenLeft;
    EXPECT_FLOAT_EQ(table.DragonOnScreen(!c.red).x, other.x) << "the other dragon never moves";
  }
}

// A lane change ends exactly on the lane at any frame rate, also across one long frame.
TEST(RoadWarRules, LaneChangesStopOnTheLane) {
  for (float frame : {1.f / 60, 1.f / 20, 1.f / 3}) {
    Table table(true, 1, frame);
    ASSERT_TRUE(table.UntilPlay());
    table.QuickTap(Table::HalfPoint(true, false));
    table.Run(1);
    EXPECT_EQ(table.Dragon(true)->longRt->anchoredPosition().x, 175.f) << frame;
    table.QuickTap(Table::HalfPoint(true, true));
    table.Run(1);
    EXPECT_EQ(table.Dragon(true)->longRt->anchoredPosition().x, -175.f) << frame;
  }
}

// The keys of each side pick the lane on that side of the screen.
TEST(RoadWarRules, KeysChooseTheLaneOnThatSideOfTheScreen) {
  Table table(true);
  ASSERT_TRUE(table.UntilPlay());
  table.Key("d");
  table.Key("left");
  table.Run(0.5f);
  EXPECT_NEAR(table.DragonOnScreen(true).x, 562.5f + 175, 0.01f);
  EXPECT_NEAR(table.DragonOnScreen(false).x, 562.5f - 175, 0.01f);
}

// Both roads get the same pair every six seconds from the third; a dragon takes the gate in
// its lane and only that one, even when it crosses lanes as the pair passes.
TEST(RoadWarRules, ADragonTakesOneGateOfEachPair) {
  Table table(true);
  ASSERT_TRUE(table.UntilPlay());
  const float start = table.engine.time().time();
  ASSERT_TRUE(table.RunUntil([&] { return table.Events("gates") == 1; }, 4));
  EXPECT_NEAR(table.engine.time().time() - start, 3, 0.05f);
  // Red stays left and takes the left "+5"; blue hops to and fro while the pair goes by.
  table.Run(1.5f);
  for (int i = 0; i < 6; ++i) {
    table.QuickTap(Table::HalfPoint(false, i % 2 == 0));
    table.Run(0.15f);
  }
  table.Run(1);
  EXPECT_EQ(table.Events("gate_taken", "red"), 1u);
  EXPECT_EQ(table.Power(true), "5");
  EXPECT_LE(table.Events("gate_taken", "blue"), 1u);
  // The second pair: red takes x2 on the left, blue +6 on its right (the screen's left).
  const int blue = std::stoi(table.Power(false));
  table.QuickTap(Table::HalfPoint(false, true));
  ASSERT_TRUE(table.RunUntil([&] { return table.Events("gate_taken", "red") == 2; }, 8));
  table.Run(0.5f);
  EXPECT_EQ(table.Power(true), "10");
  EXPECT_EQ(table.Power(false), std::to_string(blue + 6));
  EXPECT_EQ(table.Score(true), "0");
  EXPECT_EQ(table.Score(false), "0");
}

// The size class follows the power while the dragon runs.
TEST(RoadWarRules, PowerSetsTheDragonsSize) {
  Table table(true);
  ASSERT_TRUE(table.UntilPlay());
  struct Case {
    int power;
    float scale;
  };
  for (const Case c : std::vector<Case>{{150, 1.2f}, {100, 1.2f}, {99, 1.0f}, {10, 1.0f}, {9, 0.8f}, {-40, 0.8f}}) {
    table.Dragon(true)->SetFightNum(c.power);
    EXPECT_FLOAT_EQ(table.Dragon(true)->longRt->localScale().x, c.scale) << c.power;
    EXPECT_EQ(table.Power(true), std::to_string(c.power));
  }
}

/// Brings both dragons to the fight with these powers and plays it out.
struct Fight {
  int red, blue;
  bool redWins;
};

void PlayFight(Table& table, const Fight& f) {
  table.Dragon(true)->SetFightNum(f.red);
  table.Dragon(false)->SetFightNum(f.blue);
  table.Mg()->RoadGameType = ERoadGameType::fightRun;
  ASSERT_TRUE(table.RunUntil([&] { return table.Mg()->RoadGameType == ERoadGameType::end; }, 30));
  EXPECT_EQ(table.Events("dragon_died"), 1u);
  ASSERT_TRUE(table.RunUntil([&] { return !table.All("game_end").empty(); }, 3));
  auto ends = table.All("game_end");
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0]["red_win"].get<bool>(), f.redWins) << f.red << " against " << f.blue;
  EXPECT_EQ(table.Score(f.redWins), "01");
  EXPECT_EQ(table.Score(!f.redWins), "0");
}

// The dragon that needs fewer steps of 5 to run out dies; red dies on a tie and when both
// start with nothing; a dragon with no power dies at once. The same at 20 fps. (Fights are
// kept short here so they are over before the first pair of gates comes.)
TEST(RoadWarRules, TheFightGoesToTheDragonThatLastsLonger) {
  const std::vector<Fight> fights = {{0, 10, false}, {10, 0, true},  {-5, -50, false}, {10, 10, false},
                                     {10, 6, false}, {11, 10, true}, {460, 455, true}, {260, 261, false}};
  for (float frame : {1.f / 60, 1.f / 20}) {
    for (const Fight& f : fights) {
      Table table(true, 1, frame);
      ASSERT_TRUE(table.UntilPlay());
      PlayFight(table, f);
    }
  }
}

// The winner roars before its side scores; leaving then ends nothing and leaves nothing.
TEST(RoadWarRules, LeavingDuringTheRoarEndsNothing) {
  Table table(true);
  ASSERT_TRUE(table.UntilPlay());
  table.Dragon(true)->SetFightNum(20);
  table.Mg()->RoadGameType = ERoadGameType::fightRun;
  ASSERT_TRUE(table.RunUntil([&] { return table.Mg()->RoadGameType == ERoadGameType::end; }, 10));
  table.Run(0.5f);
  dp::GameBoxMg::Instance()->ExitGame();
  table.Run(3);
  EXPECT_TRUE(table.All("game_end").empty());
  EXPECT_TRUE(table.engine.scene().root()->GetComponentsInChildren<LongBoxMg>(true).empty());
  EXPECT_EQ(table.Game<RoadWarGameMg>(), nullptr);
}

}  // namespace
}  // namespace RoadWarGame
