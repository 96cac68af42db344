#pragma once
#include "engine/base/Vec2.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "games/maze/MazeTuning.h"
#include "games/maze/MazeTypes.h"

namespace eng {
class Animator;
class AudioSource;
class Joystick;
class Rigidbody;
}  // namespace eng

namespace MazeGame {

/// One penguin: a person pushes it with the side's stick (or W A S D / the arrows), the
/// computer runs it along the maze's waypoints. Walls stop it, raised spike traps knock it
/// back, and the destination ends the bout. The component sits on the node that carries the
/// body; the picture that turns is a child of it.
class PenguinBoxMg : public eng::Component {
 public:
  eng::Ref<eng::Joystick> Joystick;
  eng::Ref<eng::Rigidbody> rd2D;
  eng::Ref<eng::Node> penguinRt;  ///< the picture, which turns to face where it goes
  bool isRed = true;
  eng::Ref<eng::Animator> animator;
  eng::Ref<eng::AudioSource> audioSource, audioSourceMove;
  bool isAi = false;
  float force = kTuning.force;
  float rotationSpeed = kTuning.rotationSpeed;
  float aiSpeed = kTuning.aiSpeed[1];
  float hurtForce = kTuning.hurtForce;
  eng::Vec2 aiTragetV2;
  int aiTragetIndex = 0;
  eng::RoutineHandle CAiDelayRun;  ///< the pending return to steering, after a pause or a hurt
  int aiCollisionWallTime = 0;     ///< physics steps against walls since the last waypoint change

  EPenguinState PenguinState() const { return penguinState; }
  void SetPenguinState(EPenguinState state);
  /// A new bout: standing still, facing into the maze, back at waypoint 0.
  void Refresh();
  /// Puts the penguin at a point of the maze.
  void PlaceAt(eng::Vec2 mazePoint);
  void OnMove(eng::Vec2 direction);
  /// A raised trap at that maze point knocks the penguin away from it.
  void OnHurt(eng::Vec2 trapPoint);
  /// Where the penguin is, in the maze's units.
  eng::Vec2 MazePoint() const;
  /// The heading of the picture, degrees; 0 faces up.
  float Heading() const;

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const eng::Collision& c) override;
  void OnCollisionStay(const eng::Collision& c) override;

 private:
  static bool Running();
  /// The stick's push, or the side's keys, as a unit direction (zero when idle).
  eng::Vec2 ReadStick() const;
  void SteerPerson();
  void SteerAi(float dt);
  void OnAiMove(float dt);
  void IsGoToTraget();
  void IsRetrunPrev();
  void TurnToward(eng::Vec2 direction, float factor);
  /// The penguin's state becomes `state` once `seconds` have passed, unless something else
  /// restarts the wait first.
  void SetStateAfter(float seconds, EPenguinState state);
  eng::Routine StateAfter(float seconds, EPenguinState state);
  void PlaySound(EPenguinSoundType type);
  void PlayAni(EPenguinState state);

  EPenguinState penguinState = EPenguinState::Run;
  bool touchedWall_ = false;  ///< a wall contact was reported after the last step
  double lastMoveSound_ = -1e9;
};

}  // namespace MazeGame
