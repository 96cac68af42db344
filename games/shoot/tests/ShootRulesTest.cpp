#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/GameBoxMg.h"
#include "engine/physics/Collider.h"
#include "games/shoot/Ball.h"
#include "games/shoot/ShootWall.h"
#include "games/shoot/tests/ShootTable.h"

namespace ShootGame {
namespace {
using testing_support::Table;

constexpr const char* kShootClip = "Sound/ShootGame/shoot";
constexpr const char* kShootedClip = "Sound/ShootGame/shooted";

// A shot scores on the first target of its side that it reaches and is spent there: with all
// three rows lined up in front of the gun it scores the nearest one's point only. A target of
// the other side in its way lets it through and scores for nobody.
TEST(ShootRules, AShotScoresOnceOnItsOwnSidesFirstTarget) {
  Table t(true);
  ASSERT_TRUE(t.Started());
  t.HoldGun(true, 0);
  for (int i = 0; i < 3; ++i) t.HoldTarget(true, i);
  // One of blue's targets brought down into red's line of fire, nearer than red's own.
  ShootTarget* stray = t.Target(false, 0);
  t.HoldTarget(false, 0);
  stray->node()->SetPosition(t.Side(true)->shootAnchor->position() + eng::Vec2{0, 100});
  t.Fire(true);
  t.Run(1.5f);
  EXPECT_EQ(t.Score(true), "01");
  EXPECT_EQ(t.Score(false), "0");
  EXPECT_EQ(t.Count("target_hit", "red"), 1u);
  EXPECT_EQ(t.Count("target_hit", "blue"), 0u);
  EXPECT_EQ(t.All("sound", "clip", kShootClip).size(), 1u);
  EXPECT_EQ(t.All("sound", "clip", kShootedClip).size(), 1u);
  EXPECT_TRUE(t.engine.scene().root()->GetComponentsInChildren<Ball>().empty());
}

// Walls swallow shots, with a burst, and leave alone anything else that touches them.
TEST(ShootRules, WallsTakeShotsOnly) {
  Table t(true);
  ASSERT_TRUE(t.Started());
  t.HoldGun(true, 40);
  t.Fire(true);
  t.Run(2);
  EXPECT_TRUE(t.engine.scene().root()->GetComponentsInChildren<Ball>().empty()) << "the wall took the shot";
  EXPECT_NE(t.Side(true)->node()->FindDeep("Delta"), nullptr);
  EXPECT_EQ(t.Count("shot_lost"), 0u);

  ShootWall* wall = t.Side(true)->node()->FindDeep("LeftWall")->GetComponent<ShootWall>();
  eng::Collider* target = t.Target(true, 0)->node()->GetComponent<eng::Collider>();
  wall->OnTriggerEnter(*target);
  t.Frame();
  EXPECT_FALSE(t.Target(true, 0)->node()->IsDestroying());
  EXPECT_TRUE(t.Target(true, 0)->node()->activeInHierarchy());
}

// At any frame length every shot ends on a target or a wall; none slips out of the field.
TEST(ShootRules, EveryShotEndsInTheFieldEvenAcrossLongFrames) {
  for (float frame : {1.f / 30, 1.f / 3}) {
    Table t(true, 1, frame);
    ASSERT_TRUE(t.Started());
    for (float angle : {-55.f, -30.f, 0.f, 20.f, 55.f}) {
      t.HoldGun(true, angle);
      t.HoldGun(false, angle);
      t.Fire(true);
      t.Fire(false);
    }
    t.Run(3);
    EXPECT_TRUE(t.engine.scene().root()->GetComponentsInChildren<Ball>().empty()) << frame;
    EXPECT_EQ(t.Count("shot_lost"), 0u) << frame;
    EXPECT_EQ(t.Count("shot"), 10u) << frame;
  }
}

// The fire button and the action keys fire only while play runs; the guns swing and the clock
// runs from the start, so the game ends 60 s after it was laid out.
TEST(ShootRules, NothingFiresBeforePlayAndTheClockRunsFromTheStart) {
  Table t(true);
  ASSERT_TRUE(t.Loaded());
  const double loaded = t.engine.time().time();
  const float angle = t.Side(true)->gun->localRotation();
  while (!t.HostPlaying()) {
    t.Fire(true);
    t.Fire(false);
    t.engine.input().QueueKey("space", true);
    t.Frame();
    t.engine.input().QueueKey("space", false);
    t.Frame();
    ASSERT_LT(t.engine.time().time(), 10);
  }
  const double started = t.All("play_start")[0]["t"].get<double>();
  for (auto& shot : t.All("game_event", "name", "shot")) EXPECT_GE(shot["t"].get<double>(), started);
  EXPECT_NE(t.Side(true)->gun->localRotation(), angle) << "the gun swings all along";
  const size_t red = t.Count("shot", "red"), blue = t.Count("shot", "blue");
  t.Fire(true);
  t.engine.input().QueueKey("return", true);
  t.Frame();
  t.engine.input().QueueKey("return", false);
  t.Frame();
  EXPECT_EQ(t.Count("shot", "red"), red + 1);
  EXPECT_EQ(t.Count("shot", "blue"), blue + 1);
  ASSERT_TRUE(t.RunUntil([&] { return !t.All("game_end").empty(); }, 70));
  EXPECT_NEAR(t.All("game_end")[0]["t"].get<double>() - loaded, kTuning.playTime, 0.1);
}

// After 60 s the side with more points wins; equal points are a red win.
TEST(ShootRules, AfterSixtySecondsTheMorePointsWinRedOnATie) {
  struct Case {
    int red, blue;
    bool redWins;
  };
  for (Case c : {Case{0, 0, true}, Case{5, 5, true}, Case{2, 3, false}, Case{4, 1, true}}) {
    Table t(true, 1, 1.f / 20);
    ASSERT_TRUE(t.Started());
    if (c.red) t.Side(true)->OnAddScore(c.red);
    if (c.blue) t.Side(false)->OnAddScore(c.blue);
    ASSERT_TRUE(t.RunUntil([&] { return !t.All("game_end").empty(); }, 70));
    auto ends = t.All("game_end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0]["red_win"].get<bool>(), c.redWins) << c.red << ":" << c.blue;
    t.Run(1);
    EXPECT_EQ(t.All("game_end").size(), 1u);
  }
}

// A magazine holds 5 shots and gets one back each second.
TEST(ShootRules, TheMagazineRefillsOneShotASecond) {
  Table t(true);
  ASSERT_TRUE(t.Started());
  for (int i = 0; i < kTuning.MaxBulletCount + 2; ++i) t.Fire(true);
  EXPECT_EQ(t.Count("shot", "red"), size_t(kTuning.MaxBulletCount));
  EXPECT_EQ(t.Side(true)->shooter->CurrBulletCount, 0);
  t.Run(1.05f);
  EXPECT_EQ(t.Side(true)->shooter->CurrBulletCount, 1);
  t.Fire(true);
  EXPECT_EQ(t.Count("shot", "red"), size_t(kTuning.MaxBulletCount + 1));
}

// Leaving in the middle of the game, shots in flight, takes everything with it; a new game
// afterwards starts afresh with its own bursts and scores.
TEST(ShootRules, LeavingMidGameLeavesNothingAndTheNextGameStartsClean) {
  Table t(false, 0);
  ASSERT_TRUE(t.Started());
  t.HoldGun(true, 0);
  for (int i = 0; i < 3; ++i) t.Fire(true);
  t.Run(0.2f);
  dp::GameBoxMg::Instance()->ExitGame();
  t.Run(2);
  EXPECT_EQ(t.Game(), nullptr);
  EXPECT_TRUE(t.engine.scene().root()->GetComponentsInChildren<Ball>(true).empty());
  EXPECT_TRUE(t.All("game_end").empty());

  dp::GameBoxMg::Instance()->AddGame(kGameName);
  ASSERT_TRUE(t.RunUntil([&] { return t.Game() && t.HostPlaying(); }, 10));
  EXPECT_EQ(t.Score(true), "0");
  t.HoldGun(true, 0);
  t.HoldTarget(true, 0);
  t.Fire(true);
  t.Run(1.5f);
  EXPECT_EQ(t.Score(true), "01");
  EXPECT_NE(t.Target(true, 0)->node()->FindDeep("Delta"), nullptr);
}

}  // namespace
}  // namespace ShootGame
