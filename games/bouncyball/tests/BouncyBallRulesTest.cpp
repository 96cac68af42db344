/*
 * Checks the arithmetic behind the ball and the computer's saucer without running a game. Plain
 * numbers go into static functions of Ball, UFO and UFOAI, and the answers are compared with
 * tables of cases. Random rolls are passed in as arguments, so each outcome is fixed and needs no
 * seed.
 */
#include <gtest/gtest.h>

#include <optional>

#include "games/bouncyball/Ball.h"
#include "games/bouncyball/UFO.h"
#include "games/bouncyball/UFOAI.h"

namespace {
using BouncyBallGame::Ball;
using BouncyBallGame::UFO;
using BouncyBallGame::UFOAI;
using eng::Vec2;

TEST(BouncyBallRules, TheBallTurnsOnlyWhenHeadingIntoASurface) {
  struct Case {
    Vec2 dir, normal, expected;
  };
  // The sign of the dot product of direction and normal decides. (0.7, -1) on (0, 1) gives -1, so
  // y flips; (0.7, 1) gives +1 and (1, 0) gives 0, and both stay as they are.
  const Case cases[] = {
      {{0.7f, -1}, {0, 1}, {0.7f, 1}},    // onto red's saucer
      {{0.7f, 1}, {0, -1}, {0.7f, -1}},   // onto blue's saucer
      {{-0.6f, 1}, {1, 0}, {0.6f, 1}},    // onto the left rail
      {{0.7f, 1}, {0, 1}, {0.7f, 1}},     // already leaving red's saucer: keeps going
      {{-0.6f, 1}, {-1, 0}, {-0.6f, 1}},  // leaving the right rail
      {{1, 0}, {0, 1}, {1, 0}},           // gliding along the surface
  };
  for (const Case& c : cases) {
    const Vec2 out = Ball::Reflected(c.dir, c.normal);
    EXPECT_FLOAT_EQ(out.x, c.expected.x) << c.dir.x << "," << c.dir.y;
    EXPECT_FLOAT_EQ(out.y, c.expected.y) << c.dir.x << "," << c.dir.y;
  }
  // Touching a rail and a saucer in one corner turns both parts, and touching either again on
  // the way out changes nothing: the ball never turns back into a surface.
  Vec2 d = Ball::Reflected(Ball::Reflected({0.8f, -1}, {-1, 0}), {0, 1});
  EXPECT_FLOAT_EQ(d.x, -0.8f);
  EXPECT_FLOAT_EQ(d.y, 1);
  d = Ball::Reflected(Ball::Reflected(d, {-1, 0}), {0, 1});
  EXPECT_FLOAT_EQ(d.x, -0.8f);
  EXPECT_FLOAT_EQ(d.y, 1);
}

TEST(BouncyBallRules, ServesGoTowardsRedOnRollsUpToFifty) {
  struct Case {
    int a, b;
    float s;
    Vec2 expected;
  };
  // The first number picks the side, 0 for +s and 1 for -s. The second picks the end: 50 still
  // goes down to red and 51 is the first roll that goes up, so the pair pins the boundary.
  const Case cases[] = {{0, 0, 0.6f, {0.6f, -1}},  {1, 50, 0.85f, {-0.85f, -1}},
                        {0, 51, 0.7f, {0.7f, 1}}, {1, 99, 0.6f, {-0.6f, 1}}};
  for (const Case& c : cases) {
    const Vec2 dir = Ball::ServeDir(c.a, c.b, c.s);
    EXPECT_FLOAT_EQ(dir.x, c.expected.x) << c.a << " " << c.b;
    EXPECT_FLOAT_EQ(dir.y, c.expected.y) << c.a << " " << c.b;
  }
}

TEST(BouncyBallRules, TheComputerGoesOnlyForUpwardBallsWithinItsReach) {
  UFOAI ai;
  // The reach comes to 360, the same limit that is passed to Decide in the cases below.
  EXPECT_FLOAT_EQ(ai.LineSize, 0.64f * 1125 / 2);
  EXPECT_EQ(ai.rangeData, (std::array<float, 3>{75, 85, 95}));
  // From (100, 0) along (0.5, 1) the ball meets y = 400 at x = 300.
  EXPECT_FLOAT_EQ(UFOAI::VectorX({0.5f, 1}, {100, 0}, 400), 300);
  EXPECT_FLOAT_EQ(UFOAI::VectorX({-0.75f, 1}, {0, -200}, 600), -600);

  struct Case {
    const char* what;
    Vec2 dir, at;
    float roll, chance;
    std::optional<float> expected;
  };
  // The line is at y = 400 and the reach is 360. With slope 0.75 from (100, 0) the ball would
  // cross at 100 + 300 = 400, out of reach; from (160, 0) with slope 0.5 it crosses at exactly
  // 360, which still counts.
  const Case cases[] = {
      {"upward, in reach, chance says yes", {0.5f, 1}, {100, 0}, 40, 75, 300.f},
      {"roll exactly at the chance still goes", {0.5f, 1}, {100, 0}, 95, 95, 300.f},
      {"roll above the chance", {0.5f, 1}, {100, 0}, 75.5f, 75, std::nullopt},
      {"a ball moving down gives no target", {0.5f, -1}, {100, 0}, 0, 95, std::nullopt},
      {"aimed beyond the reach", {0.75f, 1}, {100, 0}, 0, 95, std::nullopt},
      {"aimed beyond the reach on the left", {-0.75f, 1}, {0, -200}, 0, 95, std::nullopt},
      {"exactly at the reach", {0.5f, 1}, {160, 0}, 0, 95, 360.f},
  };
  for (const Case& c : cases) {
    const auto got = UFOAI::Decide(c.dir, c.at, 400, 360, c.roll, c.chance);
    // Stops the test on a mismatch, so the value is read only where a target is expected too.
    ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.what;
    if (got) {
      EXPECT_NEAR(*got, *c.expected, 1e-3f) << c.what;
    }
  }
}

TEST(BouncyBallRules, TheComputerTurnsItsSaucerBackTowardsTheTarget) {
  struct Case {
    float x, dirX, target;
    bool turn;
  };
  // A saucer turns only when its direction leads away from the target. At x = 200 moving right
  // with the target at 50 it turns; standing exactly on the target it keeps its direction either
  // way.
  const Case cases[] = {{-100, -1, 50, true},  {-100, 1, 50, false}, {200, 1, 50, true},
                        {200, -1, 50, false}, {50, 1, 50, false},   {50, -1, 50, false}};
  for (const Case& c : cases) EXPECT_EQ(UFO::ShouldTurn(c.x, c.dirX, c.target), c.turn) << c.x << " " << c.dirX;
}

}  // namespace
