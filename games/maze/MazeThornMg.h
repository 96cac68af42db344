#pragma once
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "games/maze/MazeTypes.h"

namespace eng {
class Animator;
class AudioSource;
class BoxCollider;
class Rigidbody;
struct AudioClip;
}  // namespace eng

namespace MazeGame {

/// A spike trap. Its spikes sink (passable) for 1.7 s, rise for 0.3 s, stay up for 1.7 s and
/// sink for 0.3 s, round and round; while they are not fully down the trap is solid and
/// knocks back a penguin that touches it (its node's name holds "trap").
class MazeThornMg : public eng::Component {
 public:
  eng::Ref<eng::Rigidbody> rd2D;
  eng::Ref<eng::AudioSource> audioSource;
  const eng::AudioClip* audioClipOn = nullptr;
  const eng::AudioClip* audioClipOff = nullptr;
  eng::Ref<eng::Animator> animator;
  eng::Ref<eng::BoxCollider> boxC2D;

  EThornState ThornState() const { return thornState; }
  /// Enters the state: its animation, its collider, and the wait for the next state.
  void SetThornState(EThornState state);

  void Start() override;

 private:
  void PlayAni(EThornState state);
  eng::Routine Next(float seconds, EThornState state);

  EThornState thornState = EThornState::Off;
  eng::RoutineHandle cycle_;
};

}  // namespace MazeGame
