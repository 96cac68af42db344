#pragma once
#include "engine/base/Object.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Component.h"

namespace eng {
class Animator;
class Collider;
class Node;
}  // namespace eng

namespace PingPongGame {

class PingPongBallMg;
class PingPongGameMg;

/// One racket. A person's follows a finger (or the keys) in that side's half; the computer's
/// walks to where the ball will come and sometimes, by its difficulty, beside it. Touching the
/// ball strikes it, and the racket's movement just after the stroke bends the shot.
class RacketMg : public eng::Component {
 public:
  eng::Ref<eng::Node> racketRt;
  eng::Ref<eng::Node> racketParentRt;  ///< finger positions are taken in its space
  eng::Ref<eng::Animator> swing;       ///< plays the stroke on the racket's picture
  eng::Ref<PingPongBallMg> mPingPongBox;
  eng::Ref<PingPongGameMg> game;
  bool isRed = true;
  bool isAi = false;
  int maxYDist = 0;
  float aiGain = 0, aiSPeed = 0;
  bool aiHit = false;
  eng::Vec2 aiOffV2;
  bool aiIsIf = false;  ///< the decision for the incoming shot has been taken
  float hitMaxTime = 0;
  float hitTime = 0;    ///< seconds since the last contact with the ball
  eng::Vec2 hitPoint;   ///< where the racket was at that contact

  /// A finger at this screen point steers the racket.
  void SetPoint(eng::Vec2 screenPos);
  /// The keys moved the racket by this much.
  void MoveBy(eng::Vec2 delta);
  /// The computer decides whether it will return the shot red just played.
  void OnIfAi();
  void RefreshAi();
  /// The sideways offset of a computer shot.
  int AiXBallPoint() const;

  void Awake() override;
  void Update() override;
  void OnTriggerEnter(eng::Collider& other) override;

 private:
  void Place(eng::Vec2 local);
  void AiMove(float dt);
  void OnOffSet();
};

}  // namespace PingPongGame
