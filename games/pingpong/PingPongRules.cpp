/*
 * Decides who serves, when a game ends, where a shot lands and how a swipe bends it, from the
 * arguments and kTuning alone. No state is kept between calls: where chance is involved the caller
 * passes the generator in, so results depend on the order of draws. The lookups by mode share one
 * range test.
 */
#include "games/pingpong/PingPongRules.h"

#include <algorithm>
#include <cmath>

#include "engine/random/Random.h"

namespace PingPongGame::Rules {
namespace {
// One size stands for every table: speed, aiSPeed and aiShot must stay as long as aiGain.
bool KnownMode(int mode) { return mode >= 0 && mode < int(kTuning.aiGain.size()); }
}  // namespace

bool RedServes(int redScore, int blueScore) {
  // The sum plus one is the number of the coming point. At 2:1 that is 4, halved to 2, which is
  // even, so blue serves.
  const int n = int(std::ceil(double(redScore + blueScore + 1) * 0.5));
  return n % 2 == 1;
}

bool IsGameOver(int redScore, int blueScore) {
  const int above = kTuning.winScore - 1;
  return redScore != blueScore && (redScore > above || blueScore > above);
}

int Draw(IntRange range, eng::Random& random) { return random.RangeInclusive(range.min, range.max); }

int Draw(const Spread& spread, eng::Random& random) {
  if (spread.split && random.Chance(0.5f)) return Draw(spread.second, random);
  return Draw(spread.first, random);
}

eng::Vec2 ClampLanding(eng::Vec2 target, eng::Random& random) {
  const float halfWidth = kTuning.BallTable.x / 2;
  const auto pull = kTuning.landingPull;
  if (target.x > halfWidth) target.x = random.RangeFloat(float(pull.min), float(pull.max));
  else if (target.x < -halfWidth) target.x = random.RangeFloat(-float(pull.max), -float(pull.min));
  const float depth = kTuning.ballFallY + kTuning.landingDepth;
  target.y = std::clamp(target.y, -depth, depth);
  return target;
}

eng::Vec2 SwipeOffset(bool red, eng::Vec2 moved, float ballX, eng::Random& random) {
  const float halfWidth = kTuning.BallTable.x / 2;
  float dx = moved.x;
  // A swipe cannot carry the aim past the table's side.
  if (std::abs(dx + ballX) > halfWidth) dx = (dx >= 0 ? halfWidth : -halfWidth) - ballX;

  // 640 - 200 - 200 = 240 is the longest push that counts.
  const float limit = kTuning.BallTable.y / 2 - kTuning.ballFallY - kTuning.swipeReserve;
  const float c = red ? std::clamp(moved.y, 0.f, limit) : std::clamp(moved.y, -limit, 0.f);

  // A factor of 0 ignores the sideways swipe. Past the dead zone the factor itself grows with dx:
  // 100 becomes 100 * 0.5 = 50, but 300 becomes 300 * 1.5 = 450.
  float f = 0;
  if (std::abs(dx) > kTuning.swipeWideDx && random.Value01() < kTuning.swipeWideChance) f = kTuning.swipeWideFactor;
  else if (std::abs(dx) > kTuning.swipeDeadDx) f = std::abs(dx) * kTuning.swipeGainX;

  float y = 0;
  // Multiplying by the absolute value squares the push but keeps its sign: -100 gives -20.
  if (std::abs(c) > kTuning.swipeDeadDy)
    y = std::clamp(c * std::abs(c) * kTuning.swipeGainY, -kTuning.swipeMaxY, kTuning.swipeMaxY);
  return {dx * f, y};
}

bool ReachedTarget(eng::Vec2 from, eng::Vec2 now, eng::Vec2 target) {
  if (eng::Vec2::Distance(now, target) <= kTuning.arriveDist) return true;
  // Past the target as seen along the way it came: a long frame jumped over it.
  return eng::Vec2::Dot(target - now, target - from) <= 0;
}

float BallSpeed(bool twoPeople, int mode) {
  if (twoPeople) return kTuning.speedTwoPeople;
  return KnownMode(mode) ? kTuning.speed[size_t(mode)] : kTuning.speedDefault;
}

float AiGain(int mode) { return KnownMode(mode) ? kTuning.aiGain[size_t(mode)] : kTuning.aiGainDefault; }

float AiSpeed(int mode) { return KnownMode(mode) ? kTuning.aiSPeed[size_t(mode)] : kTuning.aiSPeedDefault; }

int AiShotOffset(int mode, eng::Random& random) {
  return KnownMode(mode) ? Draw(kTuning.aiShot[size_t(mode)], random) : 0;
}

}  // namespace PingPongGame::Rules
