#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/base/Object.h"
#include "engine/base/Signal.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "games/ninja/NinjaTypes.h"

namespace eng {
class Animator;
class AudioSource;
class Image;
}  // namespace eng

namespace NinjaEscapeGame {

class NinjaEscapeGameMg;
class NinjaScnenMg;

/// One ninja: its flips between floor and middle line, what it runs into, its blinking after
/// a hit, its fall and, for blue against the computer, its flips at the markers.
class NinjaRoleBoxMg : public eng::Component {
 public:
  bool isRed = true;
  bool isAi = false;
  eng::Ref<eng::Node> aniBoxRt;   ///< the picture box, turned over on the middle line
  eng::Ref<eng::Node> roleRt;     ///< the ninja's position
  eng::Ref<eng::Animator> animator;
  eng::Ref<eng::Image> picture;   ///< the ninja as drawn, which blinks after a hit
  ENinjaRoleState roleState = ENinjaRoleState::Idle;
  bool isInvincible = false;
  eng::Ref<eng::AudioSource> audioSource;
  /// Clips by ENinjaSound.
  std::vector<const eng::AudioClip*> audioClipsList;
  float wdTime = 0.5f;
  eng::RoutineHandle CJumpRun;    ///< the computer's pending flip
  eng::Ref<NinjaEscapeGameMg> game;
  eng::Ref<NinjaScnenMg> scroller;

  /// A flip between floor and middle line; nothing while one is under way or the ninja is dead.
  void Jump();
  /// The ninja met a prop of that kind.
  void OnHit(ENinjaPropType kind);
  /// The life points ran out: the ninja falls off the screen, then the game ends.
  void Fall();
  bool IsDead() const { return dead_; }
  void PlaySound(ENinjaSound name);

  void Start() override;
  void OnDisable() override;
  void Update() override;
  void OnTriggerEnter(eng::Collider& other) override;

 private:
  float FloorY() const;
  void RunAni();
  void AiJump();
  eng::Routine DelayJump(float seconds);
  eng::Routine Blink();

  bool dead_ = false;
  eng::Signal<>::Id startSubscription_ = 0;
};

}  // namespace NinjaEscapeGame
