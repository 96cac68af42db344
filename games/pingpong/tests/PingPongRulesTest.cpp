/*
 * Checks the table tennis rules as plain functions of scores, positions and modes, without running
 * a game. Where a rule draws random numbers, a test checks ranges over many draws; elsewhere it
 * expects exact results. The cases sit on both sides of each limit, so a changed constant or a
 * swapped comparison shows up here.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/random/Random.h"
#include "games/pingpong/PingPongRules.h"

namespace PingPongGame {
namespace {

TEST(PingPongRules, ServeChangesEveryTwoPointsWhateverTheScore) {
  // Points played so far -> red serves the next one.
  const bool expected[] = {true, true, false, false, true, true, false, false, true, true, false, false, true};
  // Walks through every split of the same total, even ones no match reaches, such as 12 : 0, to
  // prove that only the sum decides. After 5 points red serves, whether the score is 0 : 5 or 5 :
  // 0.
  for (int played = 0; played < 13; ++played)
    for (int red = 0; red <= played; ++red)
      EXPECT_EQ(Rules::RedServes(red, played - red), expected[played]) << red << " : " << played - red;
}

TEST(PingPongRules, FirstToSevenWithoutMargin) {
  struct Case {
    int red, blue;
    bool over;
  } cases[] = {{0, 0, false}, {6, 6, false}, {6, 5, false}, {7, 6, true}, {6, 7, true}, {7, 0, true}, {0, 7, true}};
  for (const Case& c : cases) EXPECT_EQ(Rules::IsGameOver(c.red, c.blue), c.over) << c.red << " : " << c.blue;
}

TEST(PingPongRules, LandingPointsStayOnTheTable) {
  eng::Random random(5);
  for (int i = 0; i < 200; ++i) {
    // Starts one past the side limit of 370, which is itself still kept. Beyond it x is drawn anew
    // between 220 and 320 on the same side, so only a range can be checked, while y is simply cut
    // to 350 either way.
    const eng::Vec2 right = Rules::ClampLanding({371 + float(i), 0}, random);
    EXPECT_GE(right.x, 220);
    EXPECT_LE(right.x, 320);
    const eng::Vec2 left = Rules::ClampLanding({-371 - float(i), 0}, random);
    EXPECT_GE(left.x, -320);
    EXPECT_LE(left.x, -220);
  }
  EXPECT_EQ(Rules::ClampLanding({370, 350}, random), (eng::Vec2{370, 350}));
  EXPECT_EQ(Rules::ClampLanding({-12, 351}, random), (eng::Vec2{-12, 350}));
  EXPECT_EQ(Rules::ClampLanding({40, -900}, random), (eng::Vec2{40, -350}));
}

TEST(PingPongRules, SwipesBendTheShot) {
  eng::Random random(3);
  struct Case {
    bool red;
    eng::Vec2 moved;
    float ballX;
    eng::Vec2 offset;
  } cases[] = {
      {true, {40, 50}, 0, {0, 0}},            // inside both dead zones
      {true, {200, 0}, 0, {200, 0}},          // sideways: dx * |dx| * 0.005
      {true, {-100, 0}, 0, {-50, 0}},
      {true, {0, 200}, 0, {0, 80}},           // forward: c * |c| * 0.002
      {true, {0, -300}, 0, {0, 0}},           // pulling back does not count
      {true, {0, 400}, 0, {0, 115.2f}},       // the push counts up to 240
      {false, {0, -200}, 0, {0, -80}},        // blue pushes down the screen
      {false, {0, 200}, 0, {0, 0}},
      {true, {300, 0}, 200, {170 * 0.85f, 0}},  // cannot aim past the side: dx becomes 370 - 200
      {true, {-500, 0}, -100, {-270 * 1.35f, 0}},
  };
  for (const Case& c : cases) {
    // The last case shows the left side: from ball x -100 the swipe of -500 is cut to -370 + 100 =
    // -270, and 270 * 0.005 = 1.35 gives -364.5.
    const eng::Vec2 off = Rules::SwipeOffset(c.red, c.moved, c.ballX, random);
    EXPECT_NEAR(off.x, c.offset.x, 1e-3) << c.moved.x << ", " << c.moved.y;
    EXPECT_NEAR(off.y, c.offset.y, 1e-3) << c.moved.x << ", " << c.moved.y;
  }
}

TEST(PingPongRules, ABallReachesItsTargetEvenAcrossALongFrame) {
  const eng::Vec2 target{0, 200};
  EXPECT_TRUE(Rules::ReachedTarget({0, 150}, {0, 171}, target));   // within 30
  EXPECT_FALSE(Rules::ReachedTarget({0, 100}, {0, 169}, target));  // still short
  EXPECT_TRUE(Rules::ReachedTarget({0, -55}, {0, 320}, target));   // jumped over it
  // A slanted flight that ends far past the target. At height 200 it is at x 190, so passing 10
  // beside the target still counts.
  EXPECT_TRUE(Rules::ReachedTarget({10, -400}, {400, 900}, {200, 200}));
  EXPECT_FALSE(Rules::ReachedTarget({0, 600}, {0, 400}, target));  // coming down towards it
}

TEST(PingPongRules, DifficultyTables) {
  struct Case {
    int mode;
    // Mode 7 stands for a mode outside 0 to 2, which must get fallback values of its own.
    float speed, gain, aiSpeed;
  } cases[] = {{0, 1200, 0.75f, 1000}, {1, 1400, 0.85f, 1200}, {2, 1600, 0.94f, 1400}, {7, 1000, 0.8f, 950}};
  for (const Case& c : cases) {
    EXPECT_EQ(Rules::BallSpeed(false, c.mode), c.speed) << c.mode;
    EXPECT_FLOAT_EQ(Rules::AiGain(c.mode), c.gain) << c.mode;
    EXPECT_EQ(Rules::AiSpeed(c.mode), c.aiSpeed) << c.mode;
  }
  // With true as the first argument, mode 2 no longer gives its 1600.
  EXPECT_EQ(Rules::BallSpeed(true, 2), 1500);

  eng::Random random(11);
  std::set<int> seen[3];
  // The checks below want the exact ends of each range, so the draws must be many enough for the
  // rarest values to turn up.
  for (int i = 0; i < 4000; ++i)
    for (int mode = 0; mode < 3; ++mode) seen[mode].insert(Rules::AiShotOffset(mode, random));
  EXPECT_EQ(*seen[0].begin(), -100);
  EXPECT_EQ(*seen[0].rbegin(), 99);
  EXPECT_EQ(*seen[1].begin(), -220);
  EXPECT_EQ(*seen[1].rbegin(), 219);
  EXPECT_EQ(*seen[2].begin(), -200);
  EXPECT_EQ(*seen[2].rbegin(), 199);
  EXPECT_EQ(seen[2].size(), 200u);  // the hard computer never aims within 100 of the ball's line
  // These are the inner edges of the gap: -200 to -101 and 100 to 199 hold 100 values each, which
  // makes the 200 above.
  EXPECT_EQ(seen[2].count(-101) + seen[2].count(100), 2u);
  EXPECT_EQ(Rules::AiShotOffset(-1, random), 0);
}

}  // namespace
}  // namespace PingPongGame
