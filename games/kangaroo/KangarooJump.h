#pragma once
#include "engine/anim/AnimationCurve.h"
#include "engine/base/Signal.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Component.h"

namespace eng {
class Node;
}

namespace KanGarooGame {

class GroundPosition;

/// One kangaroo: the leap over its partner along a curve, the drop straight down during the
/// second half of the leap, and what it touches. Positions are local to the side's scrolling
/// container (canvas units), which holds both kangaroos and the strip; the leap advances on
/// the physics step, so it is the same at every frame rate and its landing is met at once.
class KangarooJump : public eng::Component {
 public:
  bool isRed = true;
  eng::Vec2 targetPos;                     ///< the starting local position
  eng::Ref<eng::Node> jumpTransform;       ///< the partner
  eng::Ref<KangarooJump> jumpKangarooJump;
  eng::AnimationCurve jumpCurveOne;        ///< leap progress t -> arc parameter a
  float jumpTimeOne = 0.35f;
  float jumpOneAngle = 180;
  float maxRadius = 0;                     ///< world units
  eng::Ref<GroundPosition> groundPosition;
  float deltaRadius = 0;                   ///< world units
  eng::Vec2 posStart, jumpPos, dir;        ///< canvas units, container-local
  int onJump = 0;                          ///< 0 standing, -1 wind-up, 1 take-off, 2 over, 3 landing, 4 dropping
  float jumpOneTime = 0;
  float jumpAniTime = 0.6f;
  bool canBreakJump = false;
  bool SetState = true;                    ///< alive and steering itself
  bool ForEndPos = false;                  ///< sliding after the partner fell
  bool Initialized = false;
  int DownTime = 0;

  eng::Signal<> onNormalAction, onJumpAction, onDownAction, onEndAction, onDieAction;
  eng::Signal<int> onGround;

  /// The tap: starts a leap of the rear kangaroo, or drops the one in the air.
  void JumpClick();
  void Jump();
  void BreakJump();
  void ResetState();
  void Initialize(float jumpDistance);
  void Die();
  /// Where the kangaroo will be after the next physics step (where it is, unless in the arc).
  eng::Vec2 NextPosition() const;
  /// dir turned clockwise by angle degrees.
  static eng::Vec2 RoateDir(eng::Vec2 dir, float angle);

  void FixedUpdate() override;
  void Update() override;
  void OnTriggerEnter(eng::Collider& other) override;

 private:
  void WaitTime(float dt);
  void OnJumpOne(float dt);
  /// The arc's point after `time` seconds of it.
  eng::Vec2 ArcPosition(float time) const;
  void OnBreakJump();
  /// The leap or drop has ended here: the container scrolls back by half the way travelled.
  void Landed();
  bool PartnerStanding() const;
};

}  // namespace KanGarooGame
