#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/random/Random.h"
#include "engine/scene/Node.h"
#include "games/kangaroo/GoundData.h"
#include "games/kangaroo/JumpAi.h"
#include "games/kangaroo/KangarooJump.h"
#include "games/kangaroo/KangarooTuning.h"

namespace KanGarooGame {
namespace {

// Each side reads the same continuation at its own pace, whichever side is ahead.
TEST(KangarooCourse, BothSidesReadTheSameSequence) {
  GoundData data;
  data.ResetData(7);
  std::vector<float> red, blue;
  for (int i = 0; i < 30; ++i) red.push_back(data.GatMapData(true));
  for (int i = 0; i < 12; ++i) blue.push_back(data.GatMapData(false));
  for (int i = 0; i < 5; ++i) red.push_back(data.GatMapData(true));
  for (int i = 0; i < 23; ++i) blue.push_back(data.GatMapData(false));
  EXPECT_EQ(red, blue);
  EXPECT_EQ(data.CreateData.size(), 35u) << "the list grows only when the leading side needs an entry";
  EXPECT_EQ(data.redIndex, 35);
  EXPECT_EQ(data.noRedIndex, 35);
}

// The course depends on the seed alone; a new race starts a new continuation.
TEST(KangarooCourse, SameSeedSameCourse) {
  GoundData a, b, c;
  a.ResetData(11);
  b.ResetData(11);
  c.ResetData(12);
  std::vector<float> sa, sb, sc;
  for (int i = 0; i < 40; ++i) {
    sa.push_back(a.GatMapData(true));
    sb.push_back(b.GatMapData(false));
    sc.push_back(c.GatMapData(true));
  }
  EXPECT_EQ(sa, sb);
  EXPECT_NE(sa, sc);
  a.ResetData(11);
  EXPECT_TRUE(a.CreateData.empty());
  EXPECT_EQ(a.GatMapData(true), sa[0]);
}

// Ground at even entries, gaps at odd ones; from the 100th entry on, shorter ground and wider
// gaps, every value an even number of hundredths within its range.
TEST(KangarooCourse, EntriesAlternateWithinTheirRanges) {
  GoundData data;
  data.ResetData(3);
  float groundMin = 1e9f, groundMax = 0, gapMin = 1e9f, gapMax = 0, lateGroundMax = 0, lateGapMax = 0;
  for (int i = 0; i < 4000; ++i) {
    const float v = data.GatMapData(true);
    ASSERT_EQ(int(v) % 2, 0);
    if (i % 2 == 0) {
      ASSERT_GT(v, 0) << i;
      if (i < 100) groundMin = std::min(groundMin, v), groundMax = std::max(groundMax, v);
      else lateGroundMax = std::max(lateGroundMax, v);
    } else {
      ASSERT_LT(v, 0) << i;
      if (i < 100) gapMin = std::min(gapMin, -v), gapMax = std::max(gapMax, -v);
      else lateGapMax = std::max(lateGapMax, -v);
      ASSERT_GE(-v, 100);
    }
  }
  EXPECT_GE(groundMin, 200);
  EXPECT_LE(groundMax, 598);
  EXPECT_GE(gapMin, 100);
  EXPECT_LE(gapMax, 198);
  EXPECT_EQ(lateGroundMax, 278) << "over 1950 draws the top of the range comes up";
  EXPECT_EQ(lateGapMax, 218);
}

// Turning clockwise: a vector pointing back (-x) swings up through +y to +x.
TEST(KangarooLeap, RoateDirTurnsClockwise) {
  struct Case {
    eng::Vec2 dir;
    float angle;
    eng::Vec2 want;
  } cases[] = {{{-1, 0}, 90, {0, 1}}, {{-1, 0}, 180, {1, 0}}, {{0, 1}, 90, {1, 0}}, {{2, 0}, -90, {0, 2}}};
  for (const Case& c : cases) {
    const eng::Vec2 v = KangarooJump::RoateDir(c.dir, c.angle);
    EXPECT_NEAR(v.x, c.want.x, 1e-5f) << c.angle;
    EXPECT_NEAR(v.y, c.want.y, 1e-5f) << c.angle;
  }
}

// A strip of pieces given in world units, nearest first, for the computer to walk.
struct FakePiece : ISpaceMsg {
  bool ground;
  float centre, width;
  bool gone = false;
  FakePiece(bool g, float c, float w) : ground(g), centre(c), width(w) {}
  bool IsDestory() const override { return gone; }
  bool IsGround() const override { return ground; }
  float WorldSpacePosX() const override { return centre; }
  float WorldSpaceWidth() const override { return width; }
};

struct FakeStrip : INext<ISpaceMsg*> {
  std::vector<std::unique_ptr<FakePiece>> pieces;
  int cursor = -1;
  /// Lays pieces edge to edge from x: positive widths are ground, negative ones gaps.
  FakeStrip(float x, std::vector<float> widths) {
    for (float w : widths) {
      const float size = std::abs(w);
      pieces.push_back(std::make_unique<FakePiece>(w > 0, x + size / 2, size));
      x += size;
    }
  }
  void Reset() override { cursor = -1; }
  bool Next(ISpaceMsg*& target) override {
    while (++cursor < int(pieces.size()))
      if (!pieces[size_t(cursor)]->gone) {
        target = pieces[size_t(cursor)].get();
        return true;
      }
    target = nullptr;
    return false;
  }
};

class KangarooPlan : public testing::Test {
 protected:
  eng::Engine engine{eng::Engine::Options{}};
  eng::Node* side = eng::Node::Create("Side");
  eng::Node* rear = eng::Node::Create("Rear", side);
  eng::Node* front = eng::Node::Create("Front", side);
  void Place(float rearX, float frontX) {
    rear->SetLocalPosition({ToCanvas(rearX), 0});
    front->SetLocalPosition({ToCanvas(frontX), 0});
  }
};

// The plan reads the strip between the partner and where a full leap lands. Only a full leap
// ending in a gap behind a piece of ground plans a drop, at that piece's forward edge.
TEST_F(KangarooPlan, DropsOnlyBeforeAGapAFullLeapWouldEndIn) {
  struct Case {
    const char* what;
    std::vector<float> strip;  // from x = -1, world units
    bool drop;
    float targetX;
  } cases[] = {
      {"lands on ground", {4, -0.6f, 3}, false, 0},
      {"lands in the gap after the partner's piece", {2, -2.5f, 3}, true, 1},
      {"lands in a gap two pieces on", {1.5f, -0.3f, 0.6f, -2, 3}, true, 1.4f},
      {"the partner at the very edge before a wide gap", {1, -4, 3}, true, 0},
      {"lands beyond the gap", {1.5f, -0.5f, 3}, false, 0},
  };
  for (const Case& c : cases) {
    Place(-0.5f, 0);
    FakeStrip strip(-1, c.strip);
    JumpAi ai(rear, front, &strip, 1.8f, false, 1, side);
    ai.StartThink();
    EXPECT_EQ(ai.NeedBreak, c.drop) << c.what;
    if (c.drop) {
      EXPECT_NEAR(ai.targetX, c.targetX, 1e-4f) << c.what;
    }
    EXPECT_EQ(ai.jumper.get(), rear) << c.what;
    EXPECT_NEAR(ai.line.x, 0, 1e-5f);
    EXPECT_NEAR(ai.line.y, 1.8f, 1e-5f);
  }
}

// Nothing overlapping the stretch (a strip all behind), and a lone gap, plan nothing.
TEST_F(KangarooPlan, NoPlanWithoutGroundBeforeTheGap) {
  Place(-0.5f, 0);
  FakeStrip behind(-9, {2, -1, 3});
  JumpAi a(rear, front, &behind, 1.8f, false, 2, side);
  a.StartThink();
  EXPECT_FALSE(a.NeedBreak);
  FakeStrip lone(-2, {-6});
  JumpAi b(rear, front, &lone, 1.8f, false, 2, side);
  b.StartThink();
  EXPECT_FALSE(b.NeedBreak) << "a gap with no ground before it gives nowhere to drop";
}

// The planned drop comes once, when the leaping kangaroo passes the edge, and the level's
// miss draw decides it: over many leaps about 75 %, 85 % and 95 % drop.
TEST_F(KangarooPlan, OneTryPerLeapAtTheLevelsRate) {
  const float want[] = {0.75f, 0.85f, 0.95f};
  for (int level = 0; level < 3; ++level) {
    eng::Random random(100 + uint64_t(level));
    int drops = 0;
    const int leaps = 4000;
    for (int i = 0; i < leaps; ++i) {
      Place(-0.5f, 0);
      FakeStrip strip(-1, {2, -2.5f, 3});
      JumpAi ai(rear, front, &strip, 1.8f, false, level, side);
      ai.StartThink();
      ASSERT_TRUE(ai.NeedBreak);
      rear->SetLocalPosition({ToCanvas(0.99f), 0});
      ASSERT_FALSE(ai.Excute(random)) << "not before the edge";
      rear->SetLocalPosition({ToCanvas(1.02f), 0});
      const bool tapped = ai.Excute(random);
      drops += tapped;
      rear->SetLocalPosition({ToCanvas(1.2f), 0});
      ASSERT_FALSE(ai.Excute(random)) << "one chance per leap";
    }
    EXPECT_NEAR(float(drops) / leaps, want[level], 0.02f) << "level " << level;
  }
}

}  // namespace
}  // namespace KanGarooGame
