/*
 * Feeds DamageTracker pairs of frames and checks the regions it asks to have repainted. An item is
 * a number standing for its content plus its bounds, so a new number at the same place means
 * changed content. Each test first gives a fresh tracker a frame that serves as the baseline, then
 * compares the next answer with the boxes that changed. Covered sets the lower limit on the damage
 * and Area the upper one.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/render/DamageTracker.h"

namespace eng {
namespace {

const PixelBox kScreen{0, 0, 1000, 2000};

using Items = std::vector<DamageTracker::Item>;

/// Whether the regions together hold every pixel of the box.
bool Covered(const std::vector<PixelBox>& regions, const PixelBox& box) {
  for (int y = box.y0; y < box.y1; ++y)
    for (int x = box.x0; x < box.x1; ++x) {
      bool in = false;
      // Tested pixel by pixel, so a box split between several regions still counts as covered.
      for (const auto& r : regions) in = in || r.Contains({x, y, x + 1, y + 1});
      if (!in) return false;
    }
  return true;
}

// Pixels in two overlapping regions count twice, so the limits also catch repeated repainting.
int64_t Area(const std::vector<PixelBox>& regions) {
  int64_t a = 0;
  for (const auto& r : regions) a += r.Area();
  return a;
}

TEST(DamageTrackerTest, RepaintsWhatChangedBetweenFrames) {
  // Items a and c overlap in the square from 30 to 50, while b lies far from both; the order cases
  // depend on this.
  const DamageTracker::Item a{1, {10, 10, 50, 50}}, b{2, {600, 1500, 700, 1600}}, c{3, {30, 30, 80, 80}};
  const DamageTracker::Item bMoved{4, {600, 100, 700, 200}};
  struct Case {
    const char* what;
    Items before, after;
    std::vector<PixelBox> damaged;  ///< what must be repainted (at least)
    int64_t atMost;                 ///< and no more pixels than this
  } cases[] = {
      {"the same frame again", {a, b, c}, {a, b, c}, {}, 0},
      {"one item moved: where it was and where it is", {a, b, c}, {a, bMoved, c}, {b.bounds, bMoved.bounds},
       b.bounds.Area() + bMoved.bounds.Area()},
      {"one item went", {a, b, c}, {a, c}, {b.bounds}, b.bounds.Area()},
      {"one item came", {a, c}, {a, b, c}, {b.bounds}, b.bounds.Area()},
      {"two overlapping items swapped their order", {a, c}, {c, a}, {a.bounds.Intersect(c.bounds)},
       c.bounds.Area()},
      {"an item drawn twice lost one of its copies", {a, a, b}, {a, b}, {a.bounds}, a.bounds.Area()},
      {"apart items swapping order repaint one of them at most", {a, b}, {b, a}, {}, b.bounds.Area()},
  };
  for (const auto& k : cases) {
    DamageTracker t;
    // The result is ignored: a first frame is always whole and only sets the baseline.
    t.Update(k.before, kScreen, false);
    const auto regions = t.Update(k.after, kScreen, false);
    for (const auto& d : k.damaged) EXPECT_TRUE(Covered(regions, d)) << k.what;
    EXPECT_LE(Area(regions), k.atMost) << k.what;
  }
}

TEST(DamageTrackerTest, FirstFramesAndForcedFramesAreWhole) {
  DamageTracker t;
  const Items items{{1, {0, 0, 10, 10}}};
  EXPECT_EQ(t.Update(items, kScreen, false), std::vector<PixelBox>{kScreen});
  EXPECT_TRUE(t.Update(items, kScreen, false).empty());
  // Nothing changed, but the last argument forces a full repaint.
  EXPECT_EQ(t.Update(items, kScreen, true), std::vector<PixelBox>{kScreen});
  // Replaced by an item off the screen: only the old item's box is repainted.
  EXPECT_EQ(t.Update({{2, {-50, -50, -10, -10}}}, kScreen, false), std::vector<PixelBox>{items[0].bounds});
  EXPECT_TRUE(t.Update({{3, {-50, -50, -10, -10}}}, kScreen, false).empty());
}

TEST(DamageTrackerTest, ScatteredChangesMergeIntoFewRegionsCoveringThemAll) {
  std::mt19937 rng(7);
  // The upper ends leave room for a 20 pixel box inside the 1000 by 2000 screen.
  std::uniform_int_distribution<int> x(0, 980), y(0, 1980);
  for (int round = 0; round < 20; ++round) {
    Items before, after;
    std::vector<PixelBox> moved;
    for (uint64_t i = 0; i < 60; ++i) {
      PixelBox box{x(rng), y(rng), 0, 0};
      box.x1 = box.x0 + 20, box.y1 = box.y0 + 20;
      before.push_back({i, box});
      const bool changes = i % 5 == 0;
      // Every fifth item, 12 of 60, gets a number no other item uses and keeps its box, so the
      // change shows in the number alone.
      after.push_back({changes ? 1000 + i : i, box});
      if (changes) moved.push_back(box);
    }
    DamageTracker t;
    t.Update(before, kScreen, false);
    const auto regions = t.Update(after, kScreen, false);
    EXPECT_LE(regions.size(), DamageTracker::kMaxRegions);
    for (const auto& m : moved) EXPECT_TRUE(Covered(regions, m));
  }
}

TEST(DamageTrackerTest, DamageOverHalfTheScreenRepaintsItWhole) {
  DamageTracker t;
  // The two bands cover 600,000 and 700,000 of 2,000,000 pixels, or 65 percent, so even the
  // untouched gap between them is to be repainted.
  t.Update({{1, {0, 0, 1000, 600}}, {2, {0, 1300, 1000, 2000}}}, kScreen, false);
  EXPECT_EQ(t.Update({{3, {0, 0, 1000, 600}}, {4, {0, 1300, 1000, 2000}}}, kScreen, false),
            std::vector<PixelBox>{kScreen});
}

}  // namespace
}  // namespace eng
