/*
 * Checks the track's geometry and the target zone's rules as plain calculations, without running
 * the game. The runway tests build the track from the tuning table, so a change to its sizes or
 * point count must be matched by the expected figures here. The zone tests compare scoring points
 * as sets and sample half-widths from a fixed seed, which makes their results repeat.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/random/Random.h"
#include "games/horse/HorseTuning.h"
#include "games/horse/Runway.h"
#include "games/horse/TargetZone.h"

namespace HorseRacing {
namespace {

Runway Track() { return Runway(kTuning.runwayCircleR, kTuning.runwayRectL, kTuning.circlePointNum); }

TEST(HorseRunway, SixtyPointsClockwiseFromTheLeftStraight) {
  const Runway r = Track();
  ASSERT_EQ(r.count(), 60);
  struct Case {
    int index;
    float x, y;
  };
  // Each straight is ten steps of 598 / 10 = 59.8 and each arc twenty steps. The left straight
  // climbs from y -299 at point 54 to 299 at point 64, which wraps to point 4.
  const Case cases[] = {{0, -339, 59.8f},  {3, -339, 239.2f}, {4, -339, 299},    {14, 0, 638},  {24, 339, 299},
                        {25, 339, 239.2f}, {29, 339, 0},      {33, 339, -239.2f}, {34, 339, -299}, {44, 0, -638},
                        {54, -339, -299},  {55, -339, -239.2f}, {59, -339, 0}};
  for (const Case& c : cases) {
    EXPECT_NEAR(r.Point(c.index).x, c.x, 0.01f) << c.index;
    EXPECT_NEAR(r.Point(c.index).y, c.y, 0.01f) << c.index;
  }
  // Clockwise: the shoelace area is negative.
  float area = 0;
  // At i = 59 the next point is number 60, which must come round to point 0 for the outline to
  // close.
  for (int i = 0; i < 60; ++i) area += r.Point(i).x * r.Point(i + 1).y - r.Point(i + 1).x * r.Point(i).y;
  EXPECT_LT(area, 0);
  EXPECT_NEAR(r.Length(), 2 * 3.14159265f * 339 + 2 * 598, 0.1f);
  EXPECT_EQ(r.Wrap(60), 0);
  EXPECT_EQ(r.Wrap(-1), 59);
}

TEST(HorseRunway, PiecesMeetWhereTheArcsEnd) {
  const Runway r = Track();
  EXPECT_EQ(r.SegmentPiece(3), Runway::Piece::Straight);   // up the left straight into the arc
  EXPECT_EQ(r.SegmentPiece(4), Runway::Piece::UpperArc);
  EXPECT_EQ(r.SegmentPiece(23), Runway::Piece::UpperArc);
  EXPECT_EQ(r.SegmentPiece(24), Runway::Piece::Straight);
  EXPECT_EQ(r.SegmentPiece(34), Runway::Piece::LowerArc);
  EXPECT_EQ(r.SegmentPiece(54), Runway::Piece::Straight);
  EXPECT_EQ(r.SegmentPiece(59), Runway::Piece::Straight);  // back round to point 0
  // Angles fall all the way round clockwise: pi to 0 over the upper arc, then on to -pi at the end
  // of the lower one, not back to +pi.
  EXPECT_NEAR(r.ArcAngle(4), 3.14159265f, 1e-5f);
  EXPECT_NEAR(r.ArcAngle(24), 0, 1e-5f);
  EXPECT_NEAR(r.ArcAngle(54), -3.14159265f, 1e-5f);
}

// A set drops order and repeats, which is why the length of the list is checked separately.
std::set<int> Set(std::vector<int> v) { return {v.begin(), v.end()}; }
std::set<int> Span(int from, int to) {
  std::set<int> s;
  for (int i = from; i <= to; ++i) s.insert(i);
  return s;
}
std::set<int> Join(std::set<int> a, const std::set<int>& b) {
  a.insert(b.begin(), b.end());
  return a;
}

TEST(HorseTargetZone, ScoresTwoNMinusOnePointsAndDrawsOneMoreEachSide) {
  struct Case {
    int centre, half;
    std::set<int> scoring;
    ZoneRange drawn;
  };
  const Case cases[] = {
      {58, 5, Join(Span(54, 59), Span(0, 2)), {53, 3}},  // passes the end of the lap
      {55, 5, Span(51, 59), {50, 0}},                    // drawn end exactly at 60 wraps to 0
      {5, 5, Join(Span(1, 9), {}), {0, 10}},
      {2, 5, Join(Span(0, 6), Span(58, 59)), {57, 7}},   // passes the start of the lap
      {30, 2, Span(29, 31), {28, 32}},                   // the narrowest zone
      {0, 15, Join(Span(0, 14), Span(46, 59)), {45, 15}},
  };
  for (const Case& c : cases) {
    const auto indices = TargetZone::ScoringIndices(c.centre, c.half, 60);
    EXPECT_EQ(int(indices.size()), 2 * c.half - 1) << c.centre;
    EXPECT_EQ(Set(indices), c.scoring) << c.centre;
    EXPECT_EQ(TargetZone::DrawnRange(c.centre, c.half, 60), c.drawn) << c.centre;
  }
}

TEST(HorseTargetZone, NarrowsAsPlayGoesOn) {
  eng::Random random(7);
  struct Stage {
    float from, to;
    int min, max;
  };
  const Stage stages[] = {{0, 0.99f, 15, 15}, {1, 5.99f, 5, 15}, {6, 14.99f, 3, 12}, {15, 23.99f, 6, 12},
                          {24, 60, 2, 6}};
  for (const Stage& s : stages) {
    int lo = 100, hi = -1;
    for (int k = 0; k < 2000; ++k) {
      // Ten evenly spaced times with both ends included, 200 draws at each; a stage's end stops
      // short of the next start, so no sample falls into the wrong stage.
      const float t = s.from + (s.to - s.from) * float(k % 10) / 9.f;
      const int n = TargetZone::HalfWidth(t, random);
      lo = std::min(lo, n);
      hi = std::max(hi, n);
    }
    // A whole-number lower end is hit only by drawing it exactly, so it may not turn up.
    EXPECT_GE(lo, s.min) << "from " << s.from;
    // Draws are rounded up: between 5 and 15, anything above 5 gives at least 6, so the lowest
    // seen is 5 or 6.
    EXPECT_LE(lo, s.min + 1) << "from " << s.from;
    EXPECT_EQ(hi, s.max) << "from " << s.from;
  }
}

}  // namespace
}  // namespace HorseRacing
