#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/GameBoxMg.h"
#include "engine/base/Log.h"
#include "games/archery/Arrow.h"
#include "games/archery/ShootTarget.h"
#include "games/archery/tests/ArcheryTable.h"

namespace ArcheryGame {
namespace {
using testing_support::Table;

constexpr const char* kShootClip = "Sound/ArcheryGame/shoot";
constexpr const char* kDisClip = "Sound/ArcheryGame/dis";

// One arrow flies on through every target on its line: three in a row score 3 for its side,
// each with its burst and sound. A second arrow along the same line finds them down and scores
// nothing; the target off the line still stands.
TEST(ArcheryRules, OneArrowThroughThreeTargetsScoresThreeAndFallenOnesScoreNothing) {
  Table t(true);
  ASSERT_TRUE(t.Started());
  t.SetMap({{0, -250}, {0, 0}, {0, 250}, {300, 0}});
  t.Shot(Table::kRedAhead);
  t.Run(1);
  EXPECT_EQ(t.Score(true), "03");
  EXPECT_EQ(t.Count("target_down", "red"), 3u);
  EXPECT_EQ(t.All("sound", "clip", kDisClip).size(), 3u);
  t.Shot(Table::kBlueAhead);
  t.Run(1);
  EXPECT_EQ(t.Score(false), "0");
  EXPECT_EQ(t.Wheel()->StandingCount(), 1);
  EXPECT_TRUE(t.Wheel()->Standing(3));
}

// The map changes 1 s after its last target falls, arrows left or not; with targets left it
// changes 1 s after the second side's last arrow ends its 5 s flight.
TEST(ArcheryRules, TheMapChangesOneSecondAfterItsLastTargetOrItsLastArrow) {
  Table t(true);
  ASSERT_TRUE(t.Started());
  t.SetMap({{0, 0}});
  t.Shot(Table::kRedAhead);
  ASSERT_TRUE(t.RunUntil([&] { return t.Wheel()->StandingCount() == 0; }, 1));
  const double fell = t.engine.time().time();
  ASSERT_TRUE(t.RunUntil([&] { return t.Maps() == 2; }, 2));
  EXPECT_NEAR(t.engine.time().time() - fell, 1.0, 0.05);
  EXPECT_EQ(t.PackCount(true), kTuning.count) << "a fresh pack";

  // Arrows wide of the only target: red spends all three, blue too, the last one later.
  t.SetMap({{0, 0}});
  const eng::Vec2 redWide{1100, 300}, blueWide{1100, 2136};
  for (int i = 0; i < kTuning.count; ++i) {
    t.Shot(redWide, 0.1f);
    t.Run(0.2f);
  }
  for (int i = 0; i < kTuning.count; ++i) {
    t.Shot(blueWide, 0.1f);
    t.Run(0.2f);
  }
  const double lastShot = t.All("game_event", "name", "arrow_shot").back()["t"];
  ASSERT_TRUE(t.RunUntil([&] { return t.Maps() == 3; }, 8));
  EXPECT_NEAR(t.engine.time().time() - lastShot, kTuning.lifeTime + 1.0, 0.06);
  EXPECT_EQ(t.Score(true), "01");
  EXPECT_EQ(t.Score(false), "0");
}

// A finger held with a readied arrow keeps the map open while targets stand; once every target
// is down the map changes all the same.
TEST(ArcheryRules, AHeldArrowKeepsTheMapOpenUntilItsTargetsFall) {
  Table t(true);
  ASSERT_TRUE(t.Started());
  t.SetMap({{0, 0}, {0, 250}});
  const int finger = t.NewFinger();
  t.engine.input().QueueTouch(finger, eng::TouchPhase::Began, {1100, 300});
  t.Run(0.5f);
  ASSERT_NE(t.BowOf(true)->ReadiedArrow(), nullptr);
  for (int i = 0; i < kTuning.count; ++i) {
    t.Shot({1100, 2136}, 0.1f);
    t.Run(0.2f);
  }
  t.Run(kTuning.lifeTime + 3);
  EXPECT_EQ(t.Maps(), 1u);
  // Blue has no arrows left; red swings round to both targets and lets go.
  t.engine.input().QueueTouch(finger, eng::TouchPhase::Moved, Table::kRedAhead);
  t.Run(0.3f);
  t.engine.input().QueueTouch(finger, eng::TouchPhase::Ended, Table::kRedAhead);
  ASSERT_TRUE(t.RunUntil([&] { return t.Wheel()->StandingCount() == 0; }, 1));
  EXPECT_TRUE(t.RunUntil([&] { return t.Maps() == 2; }, 1.1f));
  EXPECT_EQ(t.Score(true), "02");
}

// Pressing again while the string is still snapping forward readies the next arrow only once
// that release has let its arrow go; a press lifted before then takes nothing from the pack.
TEST(ArcheryRules, APressDuringAReleaseReadiesWhenTheReleaseEnds) {
  Table t(true);
  ASSERT_TRUE(t.Started());
  t.SetMap({{300, 300}});
  const int first = t.NewFinger();
  t.engine.input().QueueTouch(first, eng::TouchPhase::Began, Table::kRedAhead);
  t.Run(0.3f);
  t.engine.input().QueueTouch(first, eng::TouchPhase::Ended, Table::kRedAhead);
  t.Frame();
  ASSERT_TRUE(t.BowOf(true)->ShootingIs());
  const int second = t.NewFinger();
  t.engine.input().QueueTouch(second, eng::TouchPhase::Began, Table::kRedAhead);
  t.Frame();
  EXPECT_EQ(t.PackCount(true), kTuning.count - 1) << "still releasing the first arrow";
  ASSERT_TRUE(t.RunUntil([&] { return !t.BowOf(true)->ShootingIs(); }, 0.5f));
  t.Frame();
  EXPECT_EQ(t.PackCount(true), kTuning.count - 2);
  EXPECT_NE(t.BowOf(true)->ReadiedArrow(), nullptr);
  t.engine.input().QueueTouch(second, eng::TouchPhase::Ended, Table::kRedAhead);
  t.Run(0.3f);

  // Down and up again inside the release: nothing is taken, nothing hangs on the string.
  const int third = t.NewFinger();
  t.engine.input().QueueTouch(third, eng::TouchPhase::Began, Table::kRedAhead);
  t.Run(0.3f);
  t.engine.input().QueueTouch(third, eng::TouchPhase::Ended, Table::kRedAhead);
  t.Frame();
  t.Tap(Table::kRedAhead);
  t.Run(0.5f);
  EXPECT_EQ(t.PackCount(true), 0);
  EXPECT_EQ(t.BowOf(true)->ReadiedArrow(), nullptr);
  EXPECT_EQ(t.Count("arrow_shot", "red"), 3u);
}

// With the pack empty a press still draws and releases the string, with its sound, but no
// arrow flies.
TEST(ArcheryRules, AnEmptyPackStillDrawsAndReleasesTheString) {
  Table t(true);
  ASSERT_TRUE(t.Started());
  t.SetMap({{300, 300}});
  for (int i = 0; i < kTuning.count; ++i) {
    t.Shot(Table::kRedAhead, 0.2f);
    t.Run(0.2f);
  }
  const size_t sounds = t.All("sound", "clip", kShootClip).size();
  const int finger = t.NewFinger();
  t.engine.input().QueueTouch(finger, eng::TouchPhase::Began, Table::kRedAhead);
  t.Run(0.3f);
  EXPECT_GT(t.BowOf(true)->ChordProcess, 0.9f) << "the string is drawn";
  t.engine.input().QueueTouch(finger, eng::TouchPhase::Ended, Table::kRedAhead);
  t.Run(0.3f);
  EXPECT_EQ(t.All("sound", "clip", kShootClip).size(), sounds + 1);
  EXPECT_EQ(t.Count("arrow_shot", "red"), size_t(kTuning.count));
}

// A second release while one runs is ignored: one sound, one arrow, one end of the shot.
TEST(ArcheryRules, ABowReleasesOnceWhileAReleaseRuns) {
  Table t(true);
  ASSERT_TRUE(t.Started());
  const int finger = t.NewFinger();
  t.engine.input().QueueTouch(finger, eng::TouchPhase::Began, Table::kRedAhead);
  t.Run(0.3f);
  int ends = 0;
  t.BowOf(true)->OnShootEnd().Add([&] { ++ends; });
  t.BowOf(true)->Shoot();
  t.Frame();
  t.BowOf(true)->Shoot();
  t.Run(0.4f);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(t.All("sound", "clip", kShootClip).size(), 1u);
  EXPECT_EQ(t.Count("arrow_shot", "red"), 1u);
}

// The game ends at the start of a map once a side has 60 points, red on a tie.
TEST(ArcheryRules, AtSixtyTheNextMapEndsTheGameRedWinningATie) {
  struct Case {
    int red, blue;
    bool redWins;
  };
  for (Case c : {Case{60, 60, true}, Case{59, 61, false}, Case{62, 10, true}}) {
    Table t(true);
    ASSERT_TRUE(t.Started());
    GameController* g = t.Controller();
    for (int i = 0; i < c.red; ++i) g->OnShootABody(true);
    for (int i = 0; i < c.blue; ++i) g->OnShootABody(false);
    g->NextLevelGame();
    auto ends = t.All("game_end");
    ASSERT_EQ(ends.size(), 1u) << c.red << ":" << c.blue;
    EXPECT_EQ(ends[0]["red_win"].get<bool>(), c.redWins) << c.red << ":" << c.blue;
    EXPECT_EQ(t.Maps(), 1u);
    t.Run(2);
    EXPECT_EQ(t.All("game_end").size(), 1u);
  }
}

// Before play starts no map is played: the wheel stands still and a press takes no arrow, but
// the first map is already on the wheel and the bow follows the finger.
TEST(ArcheryRules, NothingIsShotBeforePlayStarts) {
  Table t(true);
  ASSERT_TRUE(t.Loaded());
  EXPECT_GT(t.Wheel()->TargetCount(), 0);
  EXPECT_EQ(int(t.Wheel()->LiveTargets().size()), t.Wheel()->TargetCount());
  while (!t.HostPlaying() && t.engine.time().time() < 10) {
    t.Tap({900, 700});
    t.Tap({900, 1700});
    ASSERT_FLOAT_EQ(t.Wheel()->node()->localRotation(), 0);
    ASSERT_EQ(t.PackCount(true), kTuning.count);
  }
  EXPECT_GT(std::abs(t.Side(true)->TargetAngle), 10.f);
  EXPECT_EQ(t.Count("arrow_shot"), 0u);
  EXPECT_EQ(t.Score(true), "0");
  EXPECT_EQ(t.Score(false), "0");
}

// A wheel motion with a sweep time of 0 would divide by zero: it is refused with a message
// naming it, and the wheel turns with the sound motions only.
TEST(ArcheryRules, AMotionWithoutASweepTimeIsRefused) {
  Table t(true);
  ASSERT_TRUE(t.Started());
  std::vector<std::string> errors;
  eng::Log::SetSink([&](eng::LogLevel level, const std::string& msg) {
    if (level == eng::LogLevel::Error) errors.push_back(msg);
  });
  t.Wheel()->rotateData = {Table::Motion(RotateType::Loop, {0, 90}, 0),
                           Table::Motion(RotateType::Always, {0, 90}, std::nanf("")),
                           Table::Motion(RotateType::Loop, {0, 90}, 1)};
  t.Wheel()->LoadMap();
  eng::Log::SetSink(nullptr);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("motion 0 refused: its AngleTime"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("motion 1 refused: its AngleTime"), std::string::npos) << errors[1];
  ASSERT_EQ(t.Wheel()->rotateData.size(), 1u);
  t.Run(3);
  EXPECT_TRUE(std::isfinite(t.Wheel()->CurrAngle()));
  EXPECT_GT(t.Wheel()->RotateSpeed(), 0);
}

// A wheel sweeping to and fro turns back at its ends without jumping to the other end for a
// step, at any frame length; one sweeping round jumps back once per sweep.
TEST(ArcheryRules, ALoopingWheelTurnsBackWithoutJumping) {
  for (float frame : {1.f / 60, 1.f / 20, 1.f / 3}) {
    Table t(true, 1, frame);
    ASSERT_TRUE(t.Started());
    t.SetMap({{0, 300}}, Table::Motion(RotateType::Loop, {0, 90}, 1));
    float before = t.Wheel()->CurrAngle(), top = 0;
    int jumps = 0;
    for (int i = 0; i < int(3 / frame); ++i) {
      t.Frame();
      const float now = t.Wheel()->CurrAngle();
      top = std::max(top, now);
      // The fastest turn is 90 degrees a second.
      if (std::abs(now - before) > 90 * frame + 1) ++jumps;
      before = now;
    }
    EXPECT_EQ(jumps, 0) << frame;
    EXPECT_GT(top, 85.f) << frame;
  }
}

// Leaving in the middle of a map, arrows in flight and the computer waiting to shoot, takes
// everything with it: no arrow, timer or end is left behind.
TEST(ArcheryRules, LeavingMidMapLeavesNothingBehind) {
  Table t(false, 0);
  ASSERT_TRUE(t.Started());
  t.SetMap({{0, 200}, {200, 0}}, Table::Motion(RotateType::Always, {0, 360}, 8));
  t.Side(false)->StartGame();
  t.Shot(Table::kRedAhead);
  t.Run(0.1f);
  dp::GameBoxMg::Instance()->ExitGame();
  t.Run(12);
  EXPECT_EQ(t.Game(), nullptr);
  EXPECT_TRUE(t.engine.scene().root()->GetComponentsInChildren<Arrow>(true).empty());
  EXPECT_TRUE(t.All("game_end").empty());
}

}  // namespace
}  // namespace ArcheryGame
