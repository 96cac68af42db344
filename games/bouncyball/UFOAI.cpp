/*
 * Predicts where a ball flying upwards will cross the saucer's track and hands that x to the
 * saucer as its target. Initialize subscribes to the ball's direction changes; each change towards
 * blue then goes through VectorX, a random roll if reachable, and Decide. A refused ball leaves
 * the saucer's earlier target in place.
 */
#include "games/bouncyball/UFOAI.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "games/bouncyball/Ball.h"
#include "games/bouncyball/GameEvent.h"
#include "games/bouncyball/UFO.h"

namespace BouncyBallGame {

void UFOAI::Initialize(Ball* ball, UFO* ufo, int aiLevel) {
  // Must run before mBall is replaced, because the stored id belongs to the old ball's signal.
  Unsubscribe();
  mBall = ball;
  mUFO = ufo;
  AILevel = std::clamp(aiLevel, 0, int(rangeData.size()) - 1);
  if (ball) dirSubscription_ = ball->OnDirChanged.Add([this] { BallDirChangede(); });
}

void UFOAI::OnDestroy() { Unsubscribe(); }

void UFOAI::Unsubscribe() {
  if (mBall && dirSubscription_) mBall->OnDirChanged.Remove(dirSubscription_);
  dirSubscription_ = 0;
}

float UFOAI::VectorX(eng::Vec2 dir, eng::Vec2 point, float vectorY) {
  // Needs a nonzero dir.y. From (100, 0) along (0.6, 1) to height 790: 100 - 0.6 * (0 - 790) =
  // 574, outside a LineSize of 360, so Decide gives no target.
  return point.x - dir.x / dir.y * (point.y - vectorY);
}

std::optional<float> UFOAI::Decide(eng::Vec2 dir, eng::Vec2 point, float paddleY, float lineSize, float roll,
                                   float chance) {
  if (dir.y <= 0) return std::nullopt;
  const float x = VectorX(dir, point, paddleY);
  if (x < -lineSize || x > lineSize || roll > chance) return std::nullopt;
  return x;
}

void UFOAI::BallDirChangede() {
  if (!mBall || !mUFO) return;
  const eng::Vec2 dir = mBall->CurrDir();
  if (dir.y <= 0) return;
  const eng::Vec2 at = mBall->node()->localPosition();
  const float paddleY = mUFO->rectTrans->localPosition().y;
  const float x = VectorX(dir, at, paddleY);
  const bool reachable = x >= -LineSize && x <= LineSize;
  // The roll is drawn only for a reachable ball, so the run of random numbers follows the game.
  const float roll = reachable ? eng::Engine::Get().random().RangeFloat(0, 100) : 100;
  const auto target = Decide(dir, at, paddleY, LineSize, roll, rangeData[size_t(AILevel)]);
  ReportEvent("ai_target", x, {{"reachable", reachable}, {"go", target.has_value()}});
  if (target) mUFO->SetTarGetPosX(*target);
}

}  // namespace BouncyBallGame
