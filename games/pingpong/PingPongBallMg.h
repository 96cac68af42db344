#pragma once
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Vec2.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "games/pingpong/PingPongTypes.h"

namespace eng {
class AudioSource;
class Node;
struct AudioClip;
}  // namespace eng

namespace dp {
class Trail;
}

namespace PingPongGame {

class PingPongGameMg;

/// The ball, seen from above: it flies straight to a landing point, bounces and flies on along
/// the same line, while its image grows and shrinks and its shadow slides to show its height.
/// It decides when a point is over and who won it.
class PingPongBallMg : public eng::Component {
 public:
  eng::Ref<eng::Node> boxRt;     ///< ground position; its name holds "ballBox", which rackets look for
  eng::Ref<eng::Node> ballRt;    ///< the ball image, scaled to show the height
  eng::Ref<eng::Node> shadowTf;
  eng::Ref<eng::Node> serveRing; ///< pulses in the server's colour while the ball waits
  eng::Ref<dp::Trail> trailRenderer;
  eng::Ref<PingPongGameMg> game;
  float speed = 0;
  float shadowMaxOffset = 0, reboundDist = 0, scaleSmall = 0;
  std::vector<const eng::AudioClip*> audioClipList;  ///< by EBallSoundName
  eng::Ref<eng::AudioSource> audioSource;
  eng::Ref<eng::Node> aniGoRed, aniGoBlue, aniGoTable;

  EBallType BallType = EBallType::Idle;
  EBallState BallState = EBallState::Idle;
  eng::Vec2 BeginPoint;        ///< where the last stroke met the ball
  eng::Vec2 TragetPointBegin;  ///< the flight's target before any swipe
  eng::Vec2 TragetPoint;       ///< landing point while Hit, end of the flight while Rebound
  float speedX = 0, speedY = 0;
  float offsetRad = 0;         ///< the direction of travel
  float rad = 0, radGain = 0;  ///< phase of the height arc and its rate

  /// Lays the ball out for the next serve.
  void Init();
  /// A racket struck the ball; false when the ball could not be struck now (it has not
  /// bounced yet, or the point is over).
  bool OnHit(bool red, float xOff = 0);
  /// The point is over; red is true when red won it.
  void OnEnd(bool red, const char* reason);
  /// Re-aims the flight at TragetPointBegin + (x, y).
  void UpdateTragetPoint(float x, float y);
  void PlayAni(EBallSoundName name);
  void showAni(EBallAniName name);
  eng::Vec2 Position() const;

  void Awake() override;
  void Update() override;

 private:
  void SetPosition(eng::Vec2 p);
  void Fly(float dt);
  void Arrive();
  void Bounce();
  void AdvanceArc(float dt);
  void ShowHeight(float scale);
  void ShowServeRing(bool red);
  eng::Routine HideAni();
  eng::Routine ServeAgain();
};

}  // namespace PingPongGame
