#include <gtest/gtest.h>

#include <cmath>

#include "core/GameBoxMg.h"
#include "games/brushwar/BrushWarTuning.h"
#include "games/brushwar/tests/BrushWarTable.h"
#include "util/Heading.h"
#include "util/Palette.h"

namespace BrushWarGame {
namespace {
using testing_support::Table;

// The hidden grid runs column by column from (234, 78) in steps of 156; a point closer than
// 156 to several cells marks only the first of them in that order, and the shown scores are
// the cells' counts as two digits.
TEST(BrushWarRules, TheGridCountsTheFirstCellNearAStamp) {
  Table table(true);
  ASSERT_TRUE(table.UntilPlay());
  BrushWarGameMg* mg = table.Mg();
  ASSERT_EQ(mg->paintList.size(), 6u * 13u);
  EXPECT_EQ(mg->paintList[0].v2, (eng::Vec2{234, 78}));
  EXPECT_EQ(mg->paintList[1].v2, (eng::Vec2{234, 234}));
  for (TPaint& c : mg->paintList) c.Type = EPaintType::none;
  mg->UpdatePaintList({312, 156}, EPaintType::red);  // between four cells: column 0, row 0 wins
  EXPECT_EQ(mg->paintList[0].Type, EPaintType::red);
  EXPECT_EQ(mg->Cells(EPaintType::red), 1);
  mg->UpdatePaintList({312, 156}, EPaintType::blue);  // repainting takes it over
  EXPECT_EQ(mg->paintList[0].Type, EPaintType::blue);
  EXPECT_EQ(table.Score(true), "00");
  EXPECT_EQ(table.Score(false), "01");
  mg->UpdatePaintList({20, 2000}, EPaintType::red);  // no cell that near: nothing changes
  EXPECT_EQ(mg->Cells(EPaintType::red), 0);
}

// A stick pushed straight up drives the brush up the screen, painting as it goes, and the
// paint is on the canvas's surface; a centred stick turns nothing; lifted, the brush stops.
TEST(BrushWarRules, TheStickSteersAndTheBrushPaints) {
  Table table(true);
  ASSERT_TRUE(table.UntilPlay());
  BrushMg* red = table.Brush(true);
  const eng::Vec2 from = red->Position();
  table.Push(true, {0, 1});
  table.Run(0.5f);
  EXPECT_NEAR(red->Position().x, from.x, 1);
  EXPECT_NEAR(red->Position().y - from.y, 750 * 0.5f, 30);
  table.Push(true, {1, 0});
  table.Run(0.5f);
  EXPECT_NEAR(dp::DeltaAngle(red->Heading(), -90), 0, 2) << "turned to face right";
  table.Push(true, {0, 0});
  const float heading = red->Heading();
  table.Run(0.2f);
  EXPECT_FLOAT_EQ(red->Heading(), heading);
  table.Release(true);
  table.Frame();
  const eng::Vec2 still = red->Position();
  table.Run(0.3f);
  EXPECT_EQ(red->Position(), still);
  EXPECT_GT(table.Canvas()->surface()->CountPixels(dp::Palette::Red, 0.05f), 10000);
  EXPECT_EQ(table.Points(true), table.Mg()->Cells(EPaintType::red));
  EXPECT_GE(table.Points(true), 3);
  EXPECT_EQ(table.Points(false), 0);
}

// Keys: W A S D steer red and the arrows blue, in eight directions.
TEST(BrushWarRules, KeysSteerBothBrushes) {
  Table table(true, 1, 1.f / 20);
  ASSERT_TRUE(table.UntilPlay());
  const eng::Vec2 red = table.Brush(true)->Position(), blue = table.Brush(false)->Position();
  table.engine.input().QueueKey("d", true);
  table.engine.input().QueueKey("left", true);
  table.engine.input().QueueKey("down", true);
  table.Run(0.6f);
  EXPECT_GT(table.Brush(true)->Position().x, red.x + 150);
  EXPECT_LT(table.Brush(false)->Position().x, blue.x - 100);
  EXPECT_LT(table.Brush(false)->Position().y, blue.y - 100);
  EXPECT_NEAR(dp::DeltaAngle(table.Brush(false)->Heading(), 135), 0, 5);
}

// Before play the sticks move nothing and nothing is painted; with nothing painted at all,
// the 50 seconds end in red's win.
TEST(BrushWarRules, NothingMovesBeforePlayAndAnEmptyCanvasIsRedsWin) {
  Table table(true);
  ASSERT_TRUE(table.RunUntil([&] { return table.Brush(true) != nullptr; }, 5));
  const eng::Vec2 from = table.Brush(true)->Position();
  table.Push(true, {1, 1});
  table.RunUntil([&] { return table.HostPlaying(); }, 10);
  EXPECT_EQ(table.Brush(true)->Position(), from);
  table.Release(true);
  const float start = table.engine.time().time();
  ASSERT_TRUE(table.RunUntil([&] { return !table.All("game_end").empty(); }, 60));
  // The countdown ticks from the set-up, so its first second of play may be a short one.
  EXPECT_GT(table.engine.time().time() - start, 49);
  EXPECT_LT(table.engine.time().time() - start, 50.1);
  EXPECT_TRUE(table.All("game_end")[0]["red_win"].get<bool>());
  for (auto& s : table.All("score")) EXPECT_EQ(s.value("value", -1), 0);
}

// The computer turns back from every edge of the canvas, top and bottom too, instead of
// sliding along it.
TEST(BrushWarRules, TheComputerLeavesEveryEdge) {
  struct Case {
    eng::Vec2 at;
    float heading;
  };
  const Case cases[] = {{{520, 2080}, 0}, {{520, 0}, 180}, {{0, 1000}, 90}, {{1040, 1000}, -90}};
  for (const Case& c : cases) {
    Table table(false, 1);
    ASSERT_TRUE(table.UntilPlay());
    BrushMg* blue = table.Brush(false);
    blue->BrushRt->SetAnchoredPosition(c.at);
    blue->BrushRt->SetLocalRotation(c.heading);
    blue->targetPoint = c.heading;
    blue->AiRotionTime = 0;
    table.Run(2.f);
    const eng::Vec2 p = blue->Position();
    const float fromEdge = std::min({p.x, 1040 - p.x, p.y, 2080 - p.y});
    EXPECT_GT(fromEdge, 80) << c.at.x << "," << c.at.y;
  }
}

// On hard the computer turns to a new power-up at once; on easy it wanders 1.5 s first.
TEST(BrushWarRules, TheComputerReactsToAPowerUpByItsDelay) {
  struct Case {
    int level;
    float after;
    bool headsForIt;
  };
  for (const Case c : {Case{2, 0.05f, true}, Case{0, 1.2f, false}, Case{0, 1.6f, true}}) {
    Table table(false, c.level);
    ASSERT_TRUE(table.UntilPlay());
    PaintPropMg* prop = table.WaitForProp();
    ASSERT_NE(prop, nullptr);
    // Far from both brushes, so neither takes it meanwhile.
    prop->Rt->SetAnchoredPosition({100, 1040});
    BrushMg* blue = table.Brush(false);
    blue->BrushRt->SetAnchoredPosition({900, 1700});
    table.Run(c.after);
    const float toProp = dp::HeadingOf(prop->Position() - blue->Position());
    EXPECT_EQ(std::abs(dp::DeltaAngle(blue->targetPoint, toProp)) < 3, c.headsForIt) << c.level << " " << c.after;
  }
}

// The power-ups: a bigger brush and double speed for 5 s each (a second one adds 5 s more),
// and a burst of paint that changes the picture and not the grid. The next power-up comes 5
// to 6 s after the pick-up ends.
TEST(BrushWarRules, PowerUpsLastTheirTimeAndTheNextOneFollows) {
  Table table(true);
  ASSERT_TRUE(table.UntilPlay());
  BrushMg* red = table.Brush(true);
  auto take = [&](EPaintPropType type) {
    PaintPropMg* prop = table.WaitForProp();
    EXPECT_NE(prop, nullptr);
    if (!prop) return -1.f;
    prop->Init(type, red->Position());
    table.Frame();
    EXPECT_TRUE(prop->isTrriger);
    return float(table.engine.time().time());
  };
  const float t0 = take(EPaintPropType::Scale);
  EXPECT_FLOAT_EQ(red->BrushRt->localScale().x, 2);
  const float t1 = take(EPaintPropType::Scale);
  EXPECT_GE(t1 - t0, 5.3f - 0.05f);
  EXPECT_LE(t1 - t0, 6.3f + 0.1f);
  // 10 s of bigger brush from t0, less the wait for the second power-up.
  table.RunUntil([&] { return red->BrushRt->localScale().x == 1; }, 12);
  EXPECT_NEAR(table.engine.time().time() - t0, 10, 1.1);

  take(EPaintPropType::Speed);
  EXPECT_FLOAT_EQ(red->MoveSpeed, 1500);
  EXPECT_TRUE(red->SpeedPart->activeSelf());
  table.Run(5.2f);
  EXPECT_FLOAT_EQ(red->MoveSpeed, 750);
  EXPECT_FALSE(red->SpeedPart->activeSelf());

  const int before = table.Canvas()->surface()->CountPixels(dp::Palette::Red, 0.05f);
  take(EPaintPropType::Paint);
  table.Run(0.5f);
  EXPECT_GT(table.Canvas()->surface()->CountPixels(dp::Palette::Red, 0.05f), before + 100000);
  EXPECT_EQ(table.Mg()->Cells(EPaintType::red), 0);
  EXPECT_EQ(table.All("sound", "clip", "Sound/BrushWarGame/paint").size(), 1u);
}

// Leaving mid-game takes the canvas and the brushes with it.
TEST(BrushWarRules, LeavingMidGameLeavesNothing) {
  Table table(false, 2);
  ASSERT_TRUE(table.UntilPlay());
  table.Run(3);
  dp::GameBoxMg::Instance()->ExitGame();
  table.Run(1);
  EXPECT_EQ(table.Mg(), nullptr);
  EXPECT_EQ(table.Find("GameRt"), nullptr);
  EXPECT_TRUE(table.All("game_end").empty());
}

}  // namespace
}  // namespace BrushWarGame
