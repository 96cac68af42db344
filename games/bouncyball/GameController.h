#pragma once
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

namespace BouncyBallGame {

class Ball;
class UFO;
class UFOAI;

/// Runs a rally: serves the ball, hands blue's saucer to the computer or to blue's touch area,
/// and reports each ball that gets into a goal. It sits on the game's root, so it and every
/// subscription to it go when the game does.
class GameController : public eng::Component {
 public:
  eng::Ref<Ball> ball;
  eng::Ref<UFO> blueUFO;
  eng::Ref<UFOAI> ufoAI;
  eng::Signal<bool> playerMiss;  ///< true when red missed

  /// Against the computer blue's touch area and key are switched off and the computer steers.
  void Initialize(bool blueIsAI, int aiLevel);
  /// Play begins: the first serve.
  void StartGame();
  /// Play is over: the ball and both saucers stand still.
  void Stop();
  /// The ball got past red (RedMiss) or past blue (BlueMiss).
  void RedMiss() { Miss(true); }
  void BlueMiss() { Miss(false); }
  /// The next serve, from the middle.
  void Next();
  /// Between the first serve and the end of the game.
  bool Playing() const;

 private:
  void Miss(bool red);
  bool playing_ = false;
  bool started_ = false;
};

}  // namespace BouncyBallGame
