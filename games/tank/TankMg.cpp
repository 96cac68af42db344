/*
 * Runs one tank in two beats. Each frame writes the driver's wishes, from sticks and keys or from
 * the computer's brain, into orders_, and fires when a shot is wanted and the gun has reloaded.
 * Each physics step then carries out the same orders: it sets the body's speed and spin, swings
 * the barrel and drops track marks. While no game runs, the orders are cleared and the body is
 * held still.
 */
#include "games/tank/TankMg.h"

#include <algorithm>

#include "core/GameMg.h"
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Joystick.h"
#include "games/tank/TankAnimations.h"
#include "games/tank/TankGameMg.h"
#include "games/tank/TankGeometry.h"
#include "util/GameEvent.h"
#include "util/Heading.h"
#include "util/PlayerKeys.h"

namespace TankGame {
using dp::HeadingOf;

bool TankMg::Running() { return dp::GameMg::Instance().IsGameStart() && TankGameMg::Instance(); }

eng::Vec2 TankMg::ArenaPoint() const { return TankGameMg::ArenaPointOf(node()); }

// The arena's own rotation is taken off, so the angle fits headings and points in arena units;
// with no arena it is the plain rotation.
float TankMg::HullAngle() const {
  eng::Node* arena = TankGameMg::Arena();
  return tankBoxRt->rotation() - (arena ? arena->rotation() : 0.f);
}

void TankMg::PlaySound(ETankSound name) {
  TankGameMg* game = TankGameMg::Instance();
  if (!audioSource || !game) return;
  if (const eng::AudioClip* clip = game->GetClip(name)) audioSource->PlayOneShot(clip);
}

void TankMg::OnHurt() {
  PlaySound(ETankSound::trigger);
  if (hullAnimator) hullAnimator->Play(HitStateName(isRed));
}

// Only blue can be the computer. Its reload time comes from the chosen mode, and its two sticks
// are hidden through their parent group, which takes the plates away too.
void TankMg::Start() {
  const auto& state = dp::GameMg::Instance();
  isAi = !isRed && state.VsAI();
  if (!isAi) return;
  shootMaxTime = kTuning.aiShootMaxTime[size_t(state.ModeIndex())];
  for (eng::Joystick* stick : {fixedJointMove.get(), fixedJointPath.get()})
    if (stick) stick->node()->parent()->SetActive(false);
}

void TankMg::Update() {
  PlaceShadow();
  if (!Running()) {
    orders_ = {};
    return;
  }
  // The time grows only while the game runs, also when nobody fires, so the first shot waits a
  // full shootMaxTime and a shot after a long pause goes at once.
  shootTime += eng::Engine::Get().time().deltaTime();
  if (isAi) ThinkAi();
  else ReadPerson();
  if (orders_.fire && shootTime >= shootMaxTime) OnShoot();
}

void TankMg::ReadPerson() {
  orders_ = {};
  eng::Vec2 drive = fixedJointMove && fixedJointMove->held() ? fixedJointMove->direction() : eng::Vec2{};
  if (drive.LengthSq() == 0) {
    const auto keys = dp::PlayerKeys::Arrows(isRed);
    drive = {float(keys.x), float(keys.y)};
  }
  // Only the direction counts: a stick pushed halfway drives at the same moveSpeed as a full one.
  orders_.drive = drive.LengthSq() > 0;
  orders_.heading = drive;

  if (fixedJointPath && fixedJointPath->held()) {
    orders_.fire = true;
    const eng::Vec2 aim = fixedJointPath->direction();
    orders_.aim = aim.LengthSq() > 0;
    orders_.barrelAngle = HeadingOf(aim);
  } else if (dp::PlayerKeys::ActionHeld(isRed)) {
    // At the keyboard the barrel swings back over the nose and fires where the hull points.
    orders_.fire = true;
    orders_.aim = true;
    orders_.aimAlongHull = true;
  }
}

void TankMg::ThinkAi() {
  TankGameMg* game = TankGameMg::Instance();
  if (!game || !game->tankRedRt) return;
  AiSenses senses;
  senses.self = ArenaPoint();
  senses.red = TankGameMg::ArenaPointOf(game->tankRedRt.get());
  if (auto near = game->GetBulletDistMin(senses.self); near.shell)
    senses.nearestRedShell = AiSenses::Shell{near.distance, near.direction};
  senses.arenaWidth = game->GetBoxSize().x;
  if (brain_.Think(senses))
    dp::GameEvent("TankGame", "ai_state", StateName(brain_.aiState));
  orders_.drive = brain_.Drives();
  orders_.heading = brain_.aiTratetPath;
  // The barrel follows red's present position without leading it, and fire is always wanted, so
  // shootMaxTime alone sets the pace.
  orders_.aim = true;
  orders_.barrelAngle = HeadingOf(senses.red - senses.self);
  orders_.fire = true;
}

void TankMg::OnShoot() {
  TankGameMg* game = TankGameMg::Instance();
  eng::Node* arena = TankGameMg::Arena();
  if (!game || !arena || !barrelBoxRt || !bulletPointRt) return;
  eng::Node* barrel = barrelBoxRt.get();
  // A recoil still under way is stopped and undone first: the muzzle hangs on the barrel, so a
  // leftover scale would shift the point the shell starts from.
  eng::tween::Kill(barrel);
  barrel->SetLocalScale(1);
  auto recoil = eng::tween::NewSequence(barrel);
  recoil->Append(eng::tween::Scale(barrel, kTuning.recoilScale, kTuning.recoilTime))
      .Append(eng::tween::Scale(barrel, 1.f, kTuning.recoilTime));
  shootTime = 0;
  const eng::Vec2 point = arena->InverseTransformPoint(bulletPointRt->position());
  // Headings count from up, FromAngle from the x axis, hence the 90: a barrel at 0 gives 90
  // degrees, straight up, and one at 180 gives 270, straight down.
  const float theta = (barrel->rotation() - arena->rotation() + 90) * eng::kDeg2Rad;
  game->AddBullet(isRed, point, eng::Vec2::FromAngle(theta));
  if (flashAnimator) flashAnimator->Play(kFireState);
  PlaySound(ETankSound::shoot);
}

void TankMg::FixedUpdate() {
  if (!Running()) {
    if (tankRb2d) {
      tankRb2d->SetVelocity({});
      tankRb2d->SetAngularVelocity(0);
    }
    wasDriving_ = false;
    return;
  }
  const float dt = eng::Engine::Get().time().fixedDeltaTime();
  Drive();
  TurnBarrel(dt);
  DropFootPrint(dt);
}

// The body turns by setting its spin so that one step covers the share of the way the
// rotation speed asks for; setting the angle directly would teleport it through the stones.
void TankMg::Drive() {
  if (!tankRb2d) return;
  if (!orders_.drive) {
    tankRb2d->SetVelocity({});
    tankRb2d->SetAngularVelocity(0);
    wasDriving_ = false;
    return;
  }
  const float z = HullAngle();
  const bool canTurn = orders_.heading.LengthSq() > 0;
  // With 90 degrees to go, a rotationSpeed of 4 and a step of 0.02 s, the spin is 360 and the step
  // turns 7.2 degrees. A zero heading rolls straight on.
  tankRb2d->SetAngularVelocity(canTurn ? dp::DeltaAngle(z, HeadingOf(orders_.heading)) * rotationSpeed : 0.f);
  tankRb2d->SetVelocity(dp::HeadingForward(z) * moveSpeed);
  const double now = eng::Engine::Get().time().time();
  if (!wasDriving_ && now - lastMoveSound_ >= kTuning.moveSoundGap) {
    PlaySound(ETankSound::move);
    lastMoveSound_ = now;
  }
  wasDriving_ = true;
}

// The wanted angle is taken against the hull at every step, so the aim holds while the hull
// turns under it.
void TankMg::TurnBarrel(float dt) {
  if (!orders_.aim || !barrelBoxRt) return;
  const float local = barrelBoxRt->localRotation();
  // A barrel wanted at 90 on a hull at 30 needs a local 60.
  const float target = orders_.aimAlongHull ? 0.f : orders_.barrelAngle - HullAngle();
  const float share = std::min(1.f, rotationSpeed * dt);
  barrelBoxRt->SetLocalRotation(dp::TurnToward(local, target, share));
}

void TankMg::DropFootPrint(float dt) {
  addPrintTime += dt;
  // The small allowance absorbs rounding in the summed steps, which could otherwise delay a mark
  // by one step. Marks are dropped while the tank stands, too.
  if (addPrintTime + 1e-4f < addPrintTimeMax) return;
  addPrintTime = 0;
  if (TankGameMg* game = TankGameMg::Instance()) game->AddFootPrint(ArenaPoint(), HullAngle());
}

void TankMg::PlaceShadow() {
  if (shadowRt && tankBoxRt) shadowRt->SetLocalPosition(Geometry::ShadowOffset(HullAngle(), kTuning.tankShadowOffset));
}

}  // namespace TankGame
