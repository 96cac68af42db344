#pragma once
#include <cstdint>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace eng {
class Animator;
class AudioSource;
class Node;
struct AudioClip;
}  // namespace eng

namespace HorseRacing {

class HorseRacingGameMg;

enum class EHorseAniState : int32_t { Run = 0, Stop = 1 };

/// One horse: runs a point per frame, stops when its side taps (or its computer rider
/// decides), scores when it stops inside the zone and otherwise stands still a moment.
class HorseRacingRoleMg : public eng::Component {
 public:
  eng::Ref<eng::Node> roleRt;
  eng::Ref<eng::Animator> animator;
  eng::Ref<eng::Node> animatorEffect;  ///< the score sparkle
  const eng::AudioClip* audioClipSoure = nullptr;
  std::vector<const eng::AudioClip*> audioClipList;  ///< stop sounds, one picked at random
  eng::Ref<eng::AudioSource> audioSource;
  eng::Ref<eng::AudioSource> gallopSource;  ///< the game's galloping loop
  eng::Ref<HorseRacingGameMg> game;
  bool isAi = false;
  bool isRed = true;
  int pointIndex = 0;
  float aiGain = 0;
  int aiClickIndex = -1;
  float aiClickTime = 0;
  float runTime = 0;
  float clickTime = 0;

  EHorseAniState RoleState() const { return roleState_; }
  /// Plays the state's animation and a stop sound; setting the same state does nothing.
  void SetRoleState(EHorseAniState state);
  /// The side asked the horse to stop.
  void Stop();

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  void OnGameStart();
  void Run(float dt);
  void PlaceOnPoint();
  void AiStep(float dt);
  bool SideTapped() const;
  void Score();
  void PlayClip(const eng::AudioClip* clip);
  eng::Routine RunAgain();
  EHorseAniState roleState_ = EHorseAniState::Run;
  eng::Signal<>::Id startSubscription_ = 0;
};

}  // namespace HorseRacing
