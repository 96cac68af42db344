/*
 * Moves a penguin, steered by a person or the computer, and handles what it bumps into. Start
 * decides who steers, and Refresh resets the penguin for a bout. FixedUpdate then pushes the body
 * from the stick or keys, or drives it towards the current waypoint, while the collision callbacks
 * trigger hurts, wall sounds and the end of the bout. Timed state changes go through SetStateAfter
 * and its single handle. In Hurt no steering takes place, so the knock-back plays out undisturbed.
 */
#include "games/maze/PenguinBoxMg.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "core/GameMg.h"
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "engine/ui/Joystick.h"
#include "games/maze/MazeAnimations.h"
#include "games/maze/MazeGameMg.h"
#include "util/GameEvent.h"
#include "util/Heading.h"
#include "util/PlayerKeys.h"

namespace MazeGame {
namespace {
bool NameHas(const eng::Node* n, std::string_view word) { return n && n->name().find(word) != std::string::npos; }
constexpr float kTiny = 0.00001f;
}  // namespace

bool PenguinBoxMg::Running() {
  const MazeGameMg* game = MazeGameMg::Instance.get();
  return game && !game->BoutOver() && dp::GameMg::Instance().IsGameStart();
}

void PenguinBoxMg::SetPenguinState(EPenguinState state) {
  // A repeated state restarts neither animation nor sound, so steering can set Run on every step.
  if (state == penguinState) return;
  penguinState = state;
  PlayAni(state);
  if (state == EPenguinState::Hurt) PlaySound(EPenguinSoundType::maze_sound_damage);
}

void PenguinBoxMg::PlayAni(EPenguinState state) {
  if (animator) animator->Play(PenguinStateName(state, isRed));
}

void PenguinBoxMg::PlaySound(EPenguinSoundType type) {
  const MazeGameMg* game = MazeGameMg::Instance.get();
  if (!game || !audioSource) return;
  EMazeSoundType clip = EMazeSoundType::maze_sound_hitWall;
  if (type == EPenguinSoundType::maze_sound_damage)
    clip = eng::Engine::Get().random().Value01() < 0.5f ? EMazeSoundType::maze_sound_damage1
                                                      : EMazeSoundType::maze_sound_damage2;
  if (const eng::AudioClip* c = game->GetClip(clip)) audioSource->PlayOneShot(c);
}

void PenguinBoxMg::Start() {
  const auto& state = dp::GameMg::Instance();
  isAi = !isRed && state.VsAI();
  if (isAi) {
    aiSpeed = kTuning.aiSpeed[size_t(state.ModeIndex())];
    if (Joystick) Joystick->node()->parent()->SetActive(false);
  }
  Refresh();
  // penguinState begins as Run, so for the computer Refresh's SetPenguinState returns early and
  // plays nothing; this call starts the animation.
  PlayAni(penguinState);
}

void PenguinBoxMg::Refresh() {
  if (rd2D) {
    rd2D->SetVelocity({});
    rd2D->SetAngularVelocity(0);
  }
  if (penguinRt) penguinRt->SetLocalRotation(180);
  // A wait left from the last bout would otherwise change the state in the middle of the new one.
  StopRoutine(CAiDelayRun);
  aiCollisionWallTime = 0;
  touchedWall_ = false;
  aiTragetIndex = 0;
  if (isAi) {
    if (const MazeGameMg* game = MazeGameMg::Instance.get()) aiTragetV2 = game->GetAiTraget(0);
    SetPenguinState(EPenguinState::Run);
  } else {
    SetPenguinState(EPenguinState::Idle);
  }
}

void PenguinBoxMg::PlaceAt(eng::Vec2 mazePoint) {
  node()->SetLocalPosition(mazePoint);
  if (rd2D) rd2D->SetVelocity({});
}

eng::Vec2 PenguinBoxMg::MazePoint() const {
  const MazeGameMg* game = MazeGameMg::Instance.get();
  return game ? game->MazePointOf(node()) : node()->localPosition();
}

float PenguinBoxMg::Heading() const { return penguinRt ? penguinRt->localRotation() : 0.f; }

eng::Vec2 PenguinBoxMg::ReadStick() const {
  eng::Vec2 d = Joystick && Joystick->held() ? Joystick->direction() : eng::Vec2{};
  if (d.LengthSq() == 0) {
    const auto keys = dp::PlayerKeys::Arrows(isRed);
    d = {float(keys.x), float(keys.y)};
  }
  // Any push becomes length 1: keys up and right give (1, 1), then about (0.71, 0.71), so a
  // diagonal is no faster and a half-pushed stick no slower.
  return d.Length() <= kTiny ? eng::Vec2{} : d.Normalized();
}

void PenguinBoxMg::FixedUpdate() {
  // Read and cleared before the early return, so contacts made while hurt or between bouts do not
  // carry over into the stuck count.
  const bool touched = std::exchange(touchedWall_, false);
  if (!Running() || penguinState == EPenguinState::Hurt) return;
  if (isAi) {
    // One count per step, however many wall pieces the penguin leans on.
    if (touched && ++aiCollisionWallTime >= kTuning.aiStuckSteps) IsRetrunPrev();
    SteerAi(eng::Engine::Get().time().fixedDeltaTime());
  } else {
    SteerPerson();
  }
}

void PenguinBoxMg::SteerPerson() {
  const eng::Vec2 d = ReadStick();
  if (d.LengthSq() == 0) {
    SetPenguinState(EPenguinState::Idle);  // it slides on as its drag allows
    return;
  }
  OnMove(d);
}

void PenguinBoxMg::OnMove(eng::Vec2 d) {
  if (d.LengthSq() == 0 || !rd2D) return;
  TurnToward(d, eng::Engine::Get().time().fixedDeltaTime() * rotationSpeed);
  // Multiplying by the mass cancels it out, so the acceleration equals force whatever the body
  // weighs.
  rd2D->AddForce(d * force * rd2D->mass());
  SetPenguinState(EPenguinState::Run);
}

void PenguinBoxMg::TurnToward(eng::Vec2 direction, float factor) {
  if (penguinRt && direction.LengthSq() > 0)
    penguinRt->SetLocalRotation(dp::TurnToward(penguinRt->localRotation(), dp::HeadingOf(direction), factor));
}

// The computer steers on the physics steps, so its speed is the same at any frame rate.
void PenguinBoxMg::SteerAi(float dt) {
  if (penguinState == EPenguinState::Run) OnAiMove(dt);
}

void PenguinBoxMg::OnAiMove(float dt) {
  const eng::Vec2 to = aiTragetV2 - MazePoint();
  if (to.LengthSq() > 0 && rd2D) {
    TurnToward(to, dt * rotationSpeed);
    // The velocity is set outright on each step, so aiSpeed sets the pace here, not force against
    // drag as for a person.
    rd2D->SetVelocity(to.Normalized() * aiSpeed);
  }
  IsGoToTraget();
}

void PenguinBoxMg::IsGoToTraget() {
  if (eng::Vec2::Distance(aiTragetV2, MazePoint()) >= kTuning.aiArriveDistance) return;
  const MazeGameMg* game = MazeGameMg::Instance.get();
  if (!game) return;
  aiCollisionWallTime = 0;
  // Stops at the last waypoint: with 5 points the index goes 3, 4, 4. With no points it stays at
  // 0.
  aiTragetIndex = std::min(aiTragetIndex + 1, std::max(0, game->AiPointCount() - 1));
  aiTragetV2 = game->GetAiTraget(aiTragetIndex);
  SetPenguinState(EPenguinState::Idle);
  SetStateAfter(kTuning.aiDelayRun, EPenguinState::Run);
}

void PenguinBoxMg::IsRetrunPrev() {
  const MazeGameMg* game = MazeGameMg::Instance.get();
  if (!game) return;
  aiCollisionWallTime = 0;
  // Steps back one waypoint, but not below 0. Once the penguin gets there IsGoToTraget moves the
  // index on again, so the blocked stretch is tried anew.
  aiTragetIndex = std::max(0, aiTragetIndex - 1);
  aiTragetV2 = game->GetAiTraget(aiTragetIndex);
  dp::GameEvent("MazeGame", "ai_back", aiTragetIndex);
  SetPenguinState(EPenguinState::Idle);
  SetStateAfter(kTuning.aiDelayRun, EPenguinState::Run);
}

void PenguinBoxMg::OnHurt(eng::Vec2 trapPoint) {
  // A second hit while already Hurt plays nothing new, but still pushes and restarts the wait.
  SetPenguinState(EPenguinState::Hurt);
  // The trap and the penguin are both taken in the maze's units, so the push points away
  // from the trap wherever the maze sits on the screen.
  const eng::Vec2 away = MazePoint() - trapPoint;
  // With the mass multiplied in, the impulse adds a speed of 520 by default. A penguin exactly on
  // the trap's centre has no direction to go and gets no push.
  if (rd2D && away.LengthSq() > 0) rd2D->AddImpulse(away.Normalized() * hurtForce * rd2D->mass());
  // The computer must return to Run, as SteerAi moves only in that state; a person's Idle turns to
  // Run at the next step with the stick held.
  SetStateAfter(kTuning.hurtTime, isAi ? EPenguinState::Run : EPenguinState::Idle);
}

void PenguinBoxMg::SetStateAfter(float seconds, EPenguinState state) {
  // Only the newest wait counts: a hit during a 0.8 s waypoint pause replaces it, so the pause
  // cannot end Hurt early.
  StopRoutine(CAiDelayRun);
  CAiDelayRun = StartRoutine(StateAfter(seconds, state));
}

eng::Routine PenguinBoxMg::StateAfter(float seconds, EPenguinState state) {
  co_await eng::WaitSeconds{seconds};
  SetPenguinState(state);
}

void PenguinBoxMg::Update() {
  if (!Running() || penguinState != EPenguinState::Run || !audioSourceMove) return;
  const double now = eng::Engine::Get().time().time();
  if (audioSourceMove->isPlaying() || now - lastMoveSound_ < kTuning.moveSoundGap) return;
  const MazeGameMg* game = MazeGameMg::Instance.get();
  if (const eng::AudioClip* c = game ? game->GetClip(EMazeSoundType::maze_sound_move) : nullptr) {
    audioSourceMove->PlayOneShot(c);
    lastMoveSound_ = now;
  }
}

void PenguinBoxMg::OnCollisionEnter(const eng::Collision& c) {
  if (!Running()) return;
  if (NameHas(c.other, "wall")) {
    touchedWall_ = true;
    PlaySound(EPenguinSoundType::maze_sound_hitWall);
  } else if (NameHas(c.other, "trap")) {
    if (MazeGameMg* game = MazeGameMg::Instance.get()) OnHurt(game->MazePointOf(c.other));
  } else if (NameHas(c.other, "destination")) {
    if (MazeGameMg* game = MazeGameMg::Instance.get()) game->GameEndOne(isRed);
  }
}

void PenguinBoxMg::OnCollisionStay(const eng::Collision& c) {
  if (NameHas(c.other, "wall")) touchedWall_ = true;
}

}  // namespace MazeGame
