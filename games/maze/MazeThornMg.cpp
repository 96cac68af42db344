/*
 * Runs a spike trap as a loop of timed states. SetThornState enters a state, plays its animation
 * and sound, sets the collider and starts Next, which waits and calls SetThornState with the state
 * that follows. Start enters Off, and the four waits add up to 4 s a round.
 */
#include "games/maze/MazeThornMg.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "games/maze/MazeAnimations.h"
#include "games/maze/MazeTuning.h"

namespace MazeGame {

void MazeThornMg::Start() { SetThornState(EThornState::Off); }

void MazeThornMg::SetThornState(EThornState state) {
  thornState = state;
  PlayAni(state);
  if (boxC2D) boxC2D->SetTrigger(state == EThornState::Off);
  // Drops a wait still pending, so a state set from outside cannot leave two loops running on one
  // trap.
  StopRoutine(cycle_);
  switch (state) {
    case EThornState::Off: cycle_ = StartRoutine(Next(kTuning.thornOffTime, EThornState::PlayOn)); break;
    case EThornState::PlayOn: cycle_ = StartRoutine(Next(kTuning.thornPlayOnTime, EThornState::On)); break;
    case EThornState::On: cycle_ = StartRoutine(Next(kTuning.thornOnTime, EThornState::PlayOff)); break;
    case EThornState::PlayOff: cycle_ = StartRoutine(Next(kTuning.thornPlayOffTime, EThornState::Off)); break;
  }
}

eng::Routine MazeThornMg::Next(float seconds, EThornState state) {
  co_await eng::WaitSeconds{seconds};
  SetThornState(state);
}

void MazeThornMg::PlayAni(EThornState state) {
  const eng::AudioClip* clip = state == EThornState::PlayOn    ? audioClipOn
                               : state == EThornState::PlayOff ? audioClipOff
                                                               : nullptr;
  if (clip && audioSource) audioSource->PlayOneShot(clip);
  if (animator) animator->Play(ThornStateName(state));
}

}  // namespace MazeGame
