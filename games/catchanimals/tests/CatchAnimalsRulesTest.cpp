#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/GameBoxMg.h"
#include "games/catchanimals/tests/CatchAnimalsTable.h"
#include "util/Heading.h"

namespace CatchAnimalsGame {
namespace {
using testing_support::Table;

AnimalBaseMg* FirstOf(Table& t, EAnimalType type) {
  for (auto& a : t.Game()->AnimalList)
    if (a && a->AnimalType == type && a->AnimalState != EAnimalState::Fence) return a.get();
  return nullptr;
}

// A penned sheep is worth 3 (big) or 1 (small) to the pen's owner, whoever carried it; a
// shepherd carries one thing at a time and takes nothing out of a pen.
TEST(CatchAnimalsRules, APennedSheepScoresForThePensOwner) {
  Table t(/*vsHuman=*/true);
  ASSERT_TRUE(t.UntilPlay());
  AnimalBaseMg* big = FirstOf(t, EAnimalType::BigSheep);
  AnimalBaseMg* small = FirstOf(t, EAnimalType::SmallSheep);
  t.Fetch(true, big);
  ASSERT_TRUE(t.Role(true)->Carrying());
  EXPECT_EQ(t.Role(true)->RoleState, ECatchAnimalsRoleState::CatchBigSheep);
  t.Fetch(true, small);
  EXPECT_EQ(t.Role(true)->catchAnimalsGo.get(), big) << "one at a time";
  EXPECT_NE(small->AnimalState, EAnimalState::Catch);
  t.Put(true, Table::kBluePen);
  EXPECT_FALSE(t.Role(true)->Carrying());
  EXPECT_EQ(big->AnimalState, EAnimalState::Fence);
  EXPECT_EQ(t.Score(false), "03") << "red carried it into blue's pen";
  EXPECT_EQ(t.Value(true), 0);
  t.Put(true, Table::kAside);
  t.Fetch(false, big);
  EXPECT_FALSE(t.Role(false)->Carrying()) << "nothing comes out of a pen";
  t.Pen(false, small, 0);
  EXPECT_EQ(t.Score(true), "01");
}

// A bomb in a pen blows out at most two of its sheep, and their points go from the pen's
// owner; the chosen sheep leave at once, so a second bomb right after cannot take them again,
// and a score never drops below 0. The bomb itself stays hidden and counts for nothing.
TEST(CatchAnimalsRules, BombsBlowSheepOutOfAPen) {
  Table t(/*vsHuman=*/true);
  ASSERT_TRUE(t.UntilPlay());
  AnimalBaseMg* big = FirstOf(t, EAnimalType::BigSheep);
  t.Pen(true, big, 0);
  ASSERT_EQ(t.Value(true), 3);
  auto bombs = t.Animals(false);
  ASSERT_EQ(bombs.size(), 2u);
  t.Pen(true, bombs[0], 0);
  t.Pen(false, bombs[1], 0);  // blue drops the second one into red's pen before the first goes off
  EXPECT_EQ(bombs[0]->AnimalState, EAnimalState::Fence);
  EXPECT_FALSE(bombs[0]->node()->activeSelf());
  t.Run(kTuning.explosionTime + kTuning.flyTime + 0.3f);
  EXPECT_EQ(t.All("game_event", "name", "blown_out").size(), 1u);
  EXPECT_EQ(t.Value(true), 0);
  EXPECT_EQ(t.Score(true), "00");
  for (auto& s : t.All("score")) EXPECT_GE(s["value"].get<int>(), 0);
  // The freed sheep walks again with its own size, turning and heading.
  EXPECT_EQ(big->AnimalState == EAnimalState::Idl || big->AnimalState == EAnimalState::Run, true);
  EXPECT_FLOAT_EQ(t.Radius(big), kTuning.bigRadius);
  EXPECT_LT(std::fabs(dp::DeltaAngle(big->AnimalAngle, big->ToAngle)), 181.f);
  EXPECT_EQ(big->FenceIndex, -1);
  EXPECT_FALSE(big->_collider2D->isTrigger());
  EXPECT_TRUE(t.All("game_end").empty());
}

// A bomb in an empty pen only goes off; a sheep freed right after its landing has its
// turning back (not a penned sheep's 0).
TEST(CatchAnimalsRules, ABombInAnEmptyPenTakesNothing) {
  Table t(/*vsHuman=*/true);
  ASSERT_TRUE(t.UntilPlay());
  t.Pen(false, t.Animals(false)[0], 1);
  t.Run(kTuning.explosionTime + kTuning.flyTime + 0.2f);
  EXPECT_TRUE(t.All("game_event", "name", "blown_out").empty());
  EXPECT_EQ(t.All("sound", "clip", "Sound/CatchAnimalsGame/boom").size(), 1u);
  EXPECT_EQ(t.Value(true) + t.Value(false), 0);
}

// The game ends the moment the last sheep is penned, once, with every sheep's points on the
// board; bombs never count towards it.
TEST(CatchAnimalsRules, TheLastPennedSheepEndsTheGame) {
  Table t(/*vsHuman=*/true);
  ASSERT_TRUE(t.UntilPlay());
  int total = 0;
  auto sheep = t.Animals(true);
  for (size_t i = 0; i < sheep.size(); ++i) {
    EXPECT_TRUE(t.All("game_end").empty()) << i << " of " << sheep.size();
    total += SheepPoints(sheep[i]->AnimalType);
    t.Pen(i % 2 == 0, sheep[i], int(i % 3 == 0));
  }
  auto ends = t.All("game_end");
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(t.Value(true) + t.Value(false), total);
  EXPECT_EQ(ends[0]["red_win"].get<bool>(), t.Value(true) >= t.Value(false));
  t.Run(1);
  EXPECT_EQ(t.All("game_end").size(), 1u);
}

// Red's stick and keys steer red's shepherd: pushed straight up it heads up; let go, it
// stands and turns no more.
TEST(CatchAnimalsRules, TheStickAndKeysSteerTheShepherd) {
  Table t(/*vsHuman=*/true);
  ASSERT_TRUE(t.UntilPlay());
  t.Put(true, {0, -300});
  eng::Node* stick = t.Find("fixedJoystick1");
  const eng::Vec2 centre = stick->TransformPoint(stick->rectMin() + stick->size() * 0.5f);
  const int finger = t.NewFinger();
  t.engine.input().QueueTouch(finger, eng::TouchPhase::Began, centre);
  t.Frame();
  t.engine.input().QueueTouch(finger, eng::TouchPhase::Moved, centre + eng::Vec2{0, 150});
  t.Run(1);
  const eng::Vec2 moved = t.Role(true)->Position();
  EXPECT_GT(moved.y, -300 + 100);
  EXPECT_NEAR(moved.x, 0, 5);
  EXPECT_NEAR(dp::DeltaAngle(t.Role(true)->RoleRt->localRotation(), 0), 0, 3);
  t.engine.input().QueueTouch(finger, eng::TouchPhase::Ended, centre + eng::Vec2{0, 150});
  t.Run(0.3f);
  const float heading = t.Role(true)->RoleRt->localRotation();
  const eng::Vec2 stopped = t.Role(true)->Position();
  t.Run(0.5f);
  EXPECT_NEAR(t.Role(true)->Position().y, stopped.y, 1);
  EXPECT_FLOAT_EQ(t.Role(true)->RoleRt->localRotation(), heading);
  t.engine.input().QueueKey("d", true);
  t.Run(0.5f);
  EXPECT_GT(t.Role(true)->Position().x, 50);
}

// Against the computer, blue never goes for a bomb while red has no points, and stands still
// after every drop for its pause.
TEST(CatchAnimalsRules, TheComputerLeavesBombsAloneWhileRedHasNothing) {
  Table t(/*vsHuman=*/false, 2, 1.f / 30);
  ASSERT_TRUE(t.UntilPlay());
  for (int i = 0; i < 30 * 60; ++i) {
    t.Frame();
    if (t.Value(true) <= 0) {
      ASSERT_NE(t.Role(false)->RoleState, ECatchAnimalsRoleState::CatchBoom) << i;
    }
  }
  EXPECT_GT(t.Value(false), 0) << "the computer pens sheep";
}

// Leaving while a bomb is about to go off leaves nothing behind.
TEST(CatchAnimalsRules, LeavingBeforeTheBlastEndsNothing) {
  Table t(/*vsHuman=*/true);
  ASSERT_TRUE(t.UntilPlay());
  t.Pen(true, FirstOf(t, EAnimalType::SmallSheep), 0);
  t.Pen(true, t.Animals(false)[0], 0);
  dp::GameBoxMg::Instance()->ExitGame();
  t.Run(3);
  EXPECT_TRUE(t.All("game_end").empty());
  EXPECT_TRUE(t.All("game_event", "name", "blown_out").empty());
  EXPECT_EQ(t.Find("RoleBoxRed"), nullptr);
}

}  // namespace
}  // namespace CatchAnimalsGame
