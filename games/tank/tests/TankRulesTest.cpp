#include <gtest/gtest.h>

#include <cmath>

#include "catalog/ConfigData.h"
#include "engine/scene/Node.h"
#include "games/tank/tests/TankTable.h"

namespace TankGame {
namespace {
using testing_support::Table;

constexpr const char* kShoot = "Sound/TankGame/shoot";
constexpr const char* kTrigger = "Sound/TankGame/trigger";

// A lane down the left of the arena with no stone in it: from there a shell flies straight
// from one end to the other.
constexpr float kLaneX = -110;

float Angle(float deg) { return std::remainder(deg, 360.f); }

/// Both tanks drive into the lane, facing each other's end of it.
void LineUp(Table& table) {
  ASSERT_TRUE(table.DriveTo(true, {kLaneX, -520}));
  ASSERT_TRUE(table.DriveTo(false, {kLaneX, 520}));
}

// Nine hits take a side's armour from 9 to 0; the ninth ends the game once, for the side that
// was hit less, whichever that is. Shakes that overlap leave the arena where it rests.
TEST(TankRules, TheNinthHitEndsTheGame) {
  for (bool redShoots : {true, false}) {
    Table table(true);
    ASSERT_TRUE(table.Started());
    EXPECT_EQ(table.Score(true), "09");
    EXPECT_EQ(table.Score(false), "09");
    LineUp(table);
    eng::Node* shakeBox = table.engine.scene().root()->FindDeep("ShakeBox");
    const eng::Vec2 rest = shakeBox->anchoredPosition();
    const std::string hurt = redShoots ? "blue" : "red";
    const eng::Vec2 aim = redShoots ? eng::Vec2{0, 1} : eng::Vec2{0, -1};

    // Four hits half a second apart, each starting a shake before the last one is over.
    table.onFrame = [&] { table.Push(redShoots, false, aim); };
    ASSERT_TRUE(table.RunUntil([&] { return table.Hits(hurt) == 4; }, 10));
    table.onFrame = nullptr;
    table.Release(redShoots, false);
    table.Run(1.5f);
    EXPECT_EQ(shakeBox->anchoredPosition(), rest);
    // A shell already on its way when the finger came up may have landed too.
    const size_t hits = table.Hits(hurt);
    EXPECT_LE(hits, 5u);
    EXPECT_EQ(table.Score(!redShoots), "0" + std::to_string(9 - hits));

    table.onFrame = [&] { table.Push(redShoots, false, aim); };
    ASSERT_TRUE(table.RunUntil([&] { return !table.HostPlaying(); }, 10));
    EXPECT_EQ(table.Score(!redShoots), "00");
    EXPECT_EQ(table.Score(redShoots), "09");
    EXPECT_EQ(table.Hits(hurt), 9u);
    // The finger stays on the stick: nothing more is fired and nothing more counts.
    const size_t shots = table.All("sound", "clip", kShoot).size();
    table.Run(0.6f);
    EXPECT_EQ(table.All("sound", "clip", kShoot).size(), shots);
    ASSERT_TRUE(table.RunUntil([&] { return !table.All("dialog_open", "name", "GameEnd").empty(); }, 3));
    auto ends = table.All("game_end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0]["red_win"].get<bool>(), redShoots);
    EXPECT_EQ(table.All("sound", "clip", kTrigger).size(), 9u);
    EXPECT_EQ(table.Hits(hurt), 9u);
  }
}

// Shells end on what they meet: a stone pops one, two shells meeting head-on pop both, and
// none of it costs armour; at 30 frames a second as at 60.
TEST(TankRules, ShellsEndOnStonesAndOnEachOther) {
  for (float frame : {1.f / 60, 1.f / 30}) {
    Table table(true, 1, frame);
    ASSERT_TRUE(table.Started());
    eng::Node* effects = table.engine.scene().root()->FindDeep("Effects");

    // Straight up from the start, red's shell meets the boulder in the middle of the arena.
    table.Push(true, false, {0, 1});
    ASSERT_TRUE(table.RunUntil([&] { return table.ShellsInFlight() == 1; }, 1));
    table.Release(true, false);
    ASSERT_TRUE(table.RunUntil([&] { return table.ShellsInFlight() == 0; }, 2));
    const eng::Vec2 pop = effects->child(0)->localPosition();
    EXPECT_LT(pop.Length(), 65 + 20);  // on the boulder's rim
    EXPECT_GT(pop.y, -80);

    // Face to face in the lane with the barrels turned to each other (the shots fired while
    // they turned are let go), both fire at once: the shells meet half way.
    LineUp(table);
    table.onFrame = [&] {
      table.Push(true, false, {0, 1});
      table.Push(false, false, {0, -1});
    };
    table.Run(0.6f);
    table.onFrame = nullptr;
    table.Release(true, false);
    table.Release(false, false);
    ASSERT_TRUE(table.RunUntil([&] { return table.ShellsInFlight() == 0 && effects->childCount() == 0; }, 3));
    const size_t hitsBefore = table.All("game_event", "name", "hit").size();
    table.Push(true, false, {0, 1});
    table.Push(false, false, {0, -1});
    ASSERT_TRUE(table.RunUntil([&] { return table.ShellsInFlight() == 2; }, 1));
    table.Release(true, false);
    table.Release(false, false);
    ASSERT_TRUE(table.RunUntil([&] { return table.ShellsInFlight() == 0; }, 2));
    EXPECT_EQ(effects->childCount(), 2);
    for (int i = 0; i < effects->childCount(); ++i) EXPECT_LT(std::abs(effects->child(i)->localPosition().y), 200);
    EXPECT_EQ(table.All("game_event", "name", "hit").size(), hitsBefore);
  }
}

// The sticks read as they are pushed, at 60 and at 30 frames a second: straight up drives the
// hull up, left turns it to face left, and the barrel stick points the barrel where it is
// pushed whatever the hull does.
TEST(TankRules, SticksPointWhereTheyArePushed) {
  for (float frame : {1.f / 60, 1.f / 30}) {
    Table table(true, 1, frame);
    ASSERT_TRUE(table.Started());
    TankMg* red = table.Tank(true);
    struct Case {
      eng::Vec2 push;
      float hull;
    };
    for (Case c : {Case{{0, 1}, 0}, Case{{-1, 0}, 90}, Case{{0, -1}, 180}, Case{{1, 0}, -90}, Case{{0, 1}, 0}}) {
      const eng::Vec2 before = table.Where(true);
      table.onFrame = [&] { table.Push(true, true, c.push); };
      table.Run(0.7f);
      table.onFrame = nullptr;
      EXPECT_NEAR(Angle(red->HullAngle() - c.hull), 0, 2) << c.hull << " at " << frame;
      const eng::Vec2 moved = table.Where(true) - before;
      EXPECT_GT(eng::Vec2::Dot(moved, c.push), 60) << c.hull << " at " << frame;
      table.Release(true, true);
      table.Frame();
    }
    // Let go, the tank stands.
    const eng::Vec2 parked = table.Where(true);
    table.Run(0.3f);
    EXPECT_LT(eng::Vec2::Distance(table.Where(true), parked), 1.f);

    // The aim holds while the hull turns under it.
    table.onFrame = [&] {
      table.Push(true, false, {1, 1});
      table.Push(true, true, {-1, 0});
    };
    table.Run(0.8f);
    EXPECT_NEAR(Angle(red->HullAngle() - 90), 0, 2) << frame;
    EXPECT_NEAR(Angle(red->barrelBoxRt->rotation() - -45), 0, 2) << frame;
  }
}

// Two people at one keyboard: red drives with W A S D and fires with Space, blue with the
// arrows and Enter. A tank fired from the keys shoots where its hull points.
TEST(TankRules, KeysDriveAndFireForBothSides) {
  Table table(true);
  ASSERT_TRUE(table.Started());
  const eng::Vec2 red = table.Where(true), blue = table.Where(false);
  for (const char* key : {"a", "right", "space", "return"}) table.engine.input().QueueKey(key, true);
  table.Run(0.7f);
  EXPECT_NEAR(Angle(table.Tank(true)->HullAngle() - 90), 0, 2);
  EXPECT_NEAR(Angle(table.Tank(false)->HullAngle() - -90), 0, 2);
  EXPECT_LT(table.Where(true).x, red.x - 60);
  EXPECT_GT(table.Where(false).x, blue.x + 60);
  for (bool side : {true, false})
    EXPECT_NEAR(Angle(table.Tank(side)->barrelBoxRt->localRotation()), 0, 2);
  EXPECT_EQ(table.All("sound", "clip", kShoot).size(), 2u);  // one each, half a second into play
}

// With the sound switched off the tanks fire, drive and take hits in silence.
TEST(TankRules, TheSoundSwitchSilencesTheTanks) {
  Table table(true);
  ASSERT_TRUE(table.Started());
  dp::ConfigData::Instance().IsSound = false;
  LineUp(table);
  table.onFrame = [&] { table.Push(true, false, {0, 1}); };
  ASSERT_TRUE(table.RunUntil([&] { return table.Hits("blue") >= 2; }, 6));
  for (auto& s : table.All("sound")) EXPECT_EQ(s["clip"].get<std::string>().find("TankGame"), std::string::npos);
}

// During the countdown the sticks can be pushed but no tank moves or fires and nothing scores.
TEST(TankRules, NothingHappensBeforePlayStarts) {
  Table table(true);
  table.Run(0.5f);
  const eng::Vec2 red = table.Where(true), blue = table.Where(false);
  table.onFrame = [&] {
    table.Push(true, true, {1, 0});
    table.Push(true, false, {0, 1});
    table.Push(false, true, {-1, 0});
    table.Push(false, false, {0, -1});
  };
  ASSERT_TRUE(table.RunUntil([&] { return table.HostPlaying(); }, 10));
  table.onFrame = nullptr;
  EXPECT_EQ(table.Where(true), red);
  EXPECT_EQ(table.Where(false), blue);
  EXPECT_TRUE(table.All("sound", "clip", kShoot).empty());
  EXPECT_EQ(table.ShellsInFlight(), 0);
  for (auto& s : table.All("score")) EXPECT_TRUE(s["text"] == "0" || s["text"] == "09") << s.dump();
}

}  // namespace
}  // namespace TankGame
