#pragma once
#include <array>
#include <optional>

#include "engine/base/Signal.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Component.h"
#include "games/bouncyball/BouncyBallTuning.h"

namespace BouncyBallGame {

class Ball;
class UFO;

/// The computer behind blue's saucer. Each time the ball changes direction towards blue, it
/// works out where the ball's line meets the saucer's track and, if that lies within its reach
/// and its difficulty's chance says yes, sends the saucer there.
class UFOAI : public eng::Component {
 public:
  eng::Ref<Ball> mBall;
  eng::Ref<UFO> mUFO;
  int AILevel = 1;
  float LineSize = kTuning.lineSizeOfHalfWidth * kHalfScreenWidth;
  std::array<float, 3> rangeData = kTuning.rangeData;

  /// Starts listening to the ball's changes of direction.
  void Initialize(Ball* ball, UFO* ufo, int aiLevel);
  void BallDirChangede();

  /// Where the line through point along dir crosses the height vectorY.
  static float VectorX(eng::Vec2 dir, eng::Vec2 point, float vectorY);
  /// The target for a ball at point flying along dir, or none: the ball must fly upwards, meet
  /// paddleY within ±lineSize, and roll (0 ... 100) must be at most chance.
  static std::optional<float> Decide(eng::Vec2 dir, eng::Vec2 point, float paddleY, float lineSize, float roll,
                                     float chance);

  void OnDestroy() override;

 private:
  void Unsubscribe();
  eng::Signal<>::Id dirSubscription_ = 0;
};

}  // namespace BouncyBallGame
