#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "games/archery/TargetItem.h"
#include "games/archery/Utils.h"
#include "games/archery/tests/ArcheryTable.h"

namespace ArcheryGame {
namespace {
using testing_support::Table;

constexpr const char* kShootClip = "Sound/ArcheryGame/shoot";

// Red fires its three arrows off to the side at the start of every map, so maps end by arrows
// as well as by targets and only the computer scores.
void PlayAgainstAWideRed(Table& t, float seconds) {
  size_t maps = 0;
  for (int i = 0; i < int(seconds / t.frame); ++i) {
    if (t.Game() == nullptr || t.Game()->HasEnded()) return;
    if (t.Maps() != maps) {
      maps = t.Maps();
      for (int k = 0; k < kTuning.count; ++k) {
        t.Shot({1120, 300}, 0.05f);
        t.Run(0.15f);
      }
    }
    t.Frame();
  }
}

// The three levels differ: over the same seeds and time, the hard computer knocks down more
// targets than the normal one, and the normal one more than the easy one.
TEST(ArcheryComputer, HarderLevelsScoreMore) {
  int points[3] = {0, 0, 0};
  for (int level : {0, 1, 2}) {
    for (uint64_t seed : {3u, 11u}) {
      Table t(false, level, 1.f / 30);
      t.engine.random().Seed(seed);
      ASSERT_TRUE(t.Started());
      PlayAgainstAWideRed(t, 120);
      points[level] += std::stoi(t.Score(false));
      EXPECT_EQ(t.Score(true), "0");
    }
  }
  EXPECT_LT(points[0], points[1]) << points[0] << " " << points[1] << " " << points[2];
  EXPECT_LT(points[1], points[2]) << points[0] << " " << points[1] << " " << points[2];
}

double FirstShot(const Table& t, const std::string& side) {
  auto shots = t.All("game_event", "name", "arrow_shot");
  for (auto& s : shots)
    if (s["value"] == side) return s["t"].get<double>();
  return -1;
}

// On a still wheel the computer aims along a line through the most standing targets and lets
// go after only its reaction delay (plus the string's snap); with no target near any line, or
// on a wheel that sweeps less than one step, it lets go at once without turning the bow.
TEST(ArcheryComputer, OnAStillWheelItShootsAfterItsReactionOnly) {
  struct Case {
    const char* what;
    std::vector<eng::Vec2> targets;
    ShootTarget::LevelVessel motion;
    double earliest, latest;
    bool turns;
  };
  const double snap = kTuning.ReleaseTime;
  const std::vector<Case> cases = {
      {"two in a column", {{0, 0}, {0, -250}}, Table::Motion(RotateType::None), 0.1 + snap, 0.5 + snap + 0.05, true},
      {"no targets", {}, Table::Motion(RotateType::None), 0, snap + 0.05, false},
      {"a narrow sweep", {{0, 0}}, Table::Motion(RotateType::Loop, {0, 10}, 2), 0, snap + 0.05, false},
  };
  for (const Case& c : cases) {
    Table t(false, 1);
    ASSERT_TRUE(t.Started()) << c.what;
    t.SetMap(c.targets, c.motion);
    t.Controller()->OnEndTime = true;  // keeps this map, whatever falls
    const double from = t.engine.time().time();
    const float aimBefore = t.BowOf(false)->node()->localRotation();
    t.Side(false)->ResetState();
    t.Side(false)->StartGame();
    ASSERT_TRUE(t.RunUntil([&] { return FirstShot(t, "blue") >= 0; }, 2)) << c.what;
    const double after = FirstShot(t, "blue") - from;
    EXPECT_GE(after, c.earliest - 0.02) << c.what;
    EXPECT_LE(after, c.latest) << c.what;
    EXPECT_EQ(std::abs(t.BowOf(false)->node()->localRotation() - aimBefore) > 1e-3f, c.turns) << c.what;
    if (c.turns) {
      // Both targets lie within its reach of the line; the line one step earlier in the fan
      // misses one of them.
      eng::Node* bow = t.BowOf(false)->node();
      const eng::Vec2 aim = bow->WorldMatrix().ApplyVector({0, 1});
      const float reach = kTuning.disRate[1] * kTuning.ScanDistance;
      auto onLine = [&](eng::Vec2 dir) {
        int n = 0;
        for (auto& item : t.Wheel()->LiveTargets())
          if (Utils::DistanceFormLine(item->node()->position(), dir, bow->position()) <= reach + 0.5f) ++n;
        return n;
      };
      EXPECT_EQ(onLine(aim), 2) << c.what;
      EXPECT_LT(onLine(Utils::Rotate(aim, kTuning.scanStep)), 2) << c.what;
    }
  }
}

// The computer follows the wheel the way it really turns, backwards as well as forwards, to
// and fro or round and round: when it lets go, the target it chose lies on its aim line.
TEST(ArcheryComputer, ItWaitsForTheWheelTheWayTheWheelTurns) {
  const std::vector<ShootTarget::LevelVessel> motions = {
      Table::Motion(RotateType::Loop, {0, -90}, 6), Table::Motion(RotateType::Loop, {0, 90}, 6),
      Table::Motion(RotateType::Always, {0, -360}, 20), Table::Motion(RotateType::Always, {0, 360}, 20)};
  for (size_t m = 0; m < motions.size(); ++m) {
    Table t(false, 2);
    ASSERT_TRUE(t.Started()) << m;
    // On the right of the hub the target is best taken once the wheel has carried it round.
    t.SetMap({{240, 120}}, motions[m]);
    t.Side(false)->ResetState();
    t.Side(false)->StartGame();
    ASSERT_TRUE(t.RunUntil([&] { return FirstShot(t, "blue") >= 0 || t.Wheel()->StandingCount() == 0; }, 25)) << m;
    ASSERT_EQ(t.Wheel()->LiveTargets().size(), 1u);
    const eng::Vec2 target = t.Wheel()->LiveTargets()[0]->node()->position();
    eng::Node* bow = t.BowOf(false)->node();
    const eng::Vec2 aim = bow->WorldMatrix().ApplyVector({0, 1});
    const float tolerance = kTuning.disRate[2] * kTuning.ScanDistance + 20;
    EXPECT_LE(Utils::DistanceFormLine(target, aim, bow->position()), tolerance) << m;
    EXPECT_NE(t.Side(false)->shootAI->targetBestAngle, 0.f) << m;
  }
}

// A wait or reaction delay of the computer that is still pending when the map changes is
// dropped: it never releases the next map's arrow. Every release of the new map carries its
// own arrow.
TEST(ArcheryComputer, AStaleWaitNeverReleasesTheNextMapsArrow) {
  Table t(false, 0);
  ASSERT_TRUE(t.Started());
  t.SetMap({{0, -300}}, Table::Motion(RotateType::Always, {0, 360}, 20));
  t.Side(false)->ResetState();
  t.Side(false)->StartGame();
  t.Run(1);
  ASSERT_NE(t.BowOf(false)->ReadiedArrow(), nullptr) << "the computer waits for the wheel";
  ASSERT_LT(FirstShot(t, "blue"), 0);

  t.Wheel()->levelsData[0].ItemsAnchorPos = {{0, 0}};
  t.Wheel()->rotateData = {Table::Motion(RotateType::None)};
  const size_t sounds = t.All("sound", "clip", kShootClip).size();
  t.Controller()->NextLevelGame();
  t.Run(2 * kTuning.lifeTime + 2);
  const size_t releases = t.All("sound", "clip", kShootClip).size() - sounds;
  EXPECT_EQ(releases, t.Count("arrow_shot", "blue"));
  EXPECT_GE(releases, 1u);
}

}  // namespace
}  // namespace ArcheryGame
