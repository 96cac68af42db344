#pragma once
#include <vector>

#include "engine/base/Object.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "games/bird/BirdTypes.h"

namespace eng {
class Animator;
class AudioSource;
class Collider;
struct AudioClip;
}  // namespace eng

namespace BirdGame {

class BirdPipelineMg;

/// One side's bird: it drifts towards its own side and a flap flies it the other way for a
/// moment; it takes its side's taps, crashes into bars, and for blue against the computer it
/// steers by looking up the lane.
class BirdBoxMg : public eng::Component {
 public:
  eng::Ref<eng::Node> birdBoxRt;  ///< the bird, moved sideways in its container
  bool isRed = true;
  eng::Ref<eng::Animator> animator;
  std::vector<const eng::AudioClip*> clipList;  ///< indexed by EBirdSoundName
  eng::Ref<eng::AudioSource> audioSource;
  float flySpeed = 800;
  bool isAi = false;
  EBirdState birdState = EBirdState::Idle;

  // The computer.
  float aiPassGain = 0.8f;
  bool aiIsPass = true;   ///< steers right for the watched bar
  bool aiIsIf = false;    ///< decided for the watched bar
  float aiFailDifference = 0;

  void OnFly();
  void OnIdle();
  void OnMove();
  void OnMouseClick();
  void OnAi();
  void OnFail();
  void PlaySound(EBirdSoundName name);

  void Awake() override;
  void Update() override;
  void OnTriggerEnter(eng::Collider& other) override;

 private:
  eng::Routine DelayIdle();
  void OnAiPass();
  void Steer(const BirdPipelineMg* bar);

  eng::Ref<BirdPipelineMg> aiPipeline_;  ///< the bar being watched
  eng::RoutineHandle CDelayIdle;
  float printTime = 0;
};

}  // namespace BirdGame
