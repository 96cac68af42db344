#pragma once
#include "engine/base/Signal.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Component.h"

namespace eng {
class Animator;
class Node;
}  // namespace eng
namespace FrameWork {
class TweenAni;
}

namespace BouncyBallGame {

class GameController;
class Toucher;

/// A paddle: a flying saucer that glides along its track by itself. Its side's touch area
/// turns it round; the end of the track stops it until it is turned again. When it is the
/// computer's, it swings back and forth across the target the computer chose.
class UFO : public eng::Component {
 public:
  eng::Ref<eng::Node> rectTrans;
  eng::Vec2 RunDir{1, 0};
  float volecity = 0;
  bool run = true;
  eng::Ref<Toucher> toucher;
  bool IsAI = false;
  bool isRed = true;
  float targetPosx = 0;
  float lastChangeTime = 0;
  eng::Ref<GameController> controller;
  eng::Ref<eng::Animator> bodyAnimator;     ///< hovers while gliding, settles while docked
  eng::Ref<FrameWork::TweenAni> squashAni;  ///< the saucer gives a little when the ball hits it
  eng::Ref<eng::Node> arrow;                ///< points the way the saucer glides
  eng::Ref<eng::Node> view;                 ///< the drawn saucer, a child of the moving node

  /// Turns the saucer round and sets it gliding. Before play it only picks the direction.
  void ChangeDir();
  /// The computer's new target: steering may start at once.
  void SetTarGetPosX(float target);
  /// Whether the computer would turn a saucer at x gliding with dirX to reach target.
  static bool ShouldTurn(float x, float dirX, float target);

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void OnTriggerEnter(eng::Collider& other) override;
  void OnDestroy() override;

 private:
  bool Playing() const;
  void Steer(float now);
  void Glide(float dt);
  /// Stops at the end of the track until the side turns it again.
  void Dock();
  void ShowState();
  const char* Side() const { return isRed ? "red" : "blue"; }
  eng::Signal<>::Id touchSubscription_ = 0;
  bool shownRun_ = false;
};

}  // namespace BouncyBallGame
