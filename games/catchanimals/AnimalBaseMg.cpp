/*
 * Runs one animal, a sheep or a bomb, through its states: wandering, fleeing, caught, penned and
 * flying back out. Init picks the kind and Refresh brings the animal back to a free, idle start,
 * also after a flight. While play is on, each physics step moves a free sheep along its heading
 * and then looks for a role to flee from. Contacts and fleeing never turn the sheep themselves;
 * they ask through SetToAngle, and Walk carries out the turn bit by bit.
 */
#include "games/catchanimals/AnimalBaseMg.h"

#include <cmath>

#include "core/GameMg.h"
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "games/catchanimals/CatchAnimalsGameMg.h"
#include "games/catchanimals/CatchAnimalsTuning.h"
#include "util/Heading.h"
#include "util/ListUtils.h"
#include "util/Trail.h"

namespace CatchAnimalsGame {
namespace {
bool Playing() { return dp::GameMg::Instance().IsGameStart(); }
bool Has(const std::string& name, const char* part) { return name.find(part) != std::string::npos; }
bool IsWall(const std::string& name) { return Has(name, "floor") || Has(name, "house"); }
}  // namespace

eng::Vec2 AnimalBaseMg::Position() const { return AnimalBoxRt->localPosition(); }

float AnimalBaseMg::Radius() const {
  return AnimalType == EAnimalType::BigSheep ? kTuning.bigRadius : kTuning.smallRadius;
}

float AnimalBaseMg::FreeRotationSpeed() const {
  return walls_ > 0 ? kTuning.sheepWallRotationSpeed : kTuning.sheepRotationSpeed;
}

void AnimalBaseMg::Init(EAnimalType type) {
  // Must be set before Refresh, which picks speed and collider radius by the type.
  AnimalType = type;
  Refresh();
  sheepAudioClip = audioCLipList.empty() ? nullptr : dp::ListUtils::RandomToItem(audioCLipList);
  const bool bomb = type == EAnimalType::Boom;
  if (SheepGo) SheepGo->SetActive(!bomb);
  if (BoomGo) BoomGo->SetActive(bomb);
  if (bomb) {
    _collider2D->SetRadius(kTuning.smallRadius);
    if (Rd2) Rd2->SetLinearDrag(kTuning.bombDrag);
    return;
  }
  MoveSpeed = Speed(type == EAnimalType::BigSheep ? 4 : 5);
  if (SheepGo) SheepGo->SetSize(eng::Vec2{1, 1} * (Radius() * kTuning.sheepArtScale));
  if (SheepAni) SheepAni->Play(type == EAnimalType::BigSheep ? "sheep big" : "sheep1 Small");
}

void AnimalBaseMg::Refresh() {
  if (fly_) fly_->Kill();
  if (trailRd) {
    trailRd->emitting = false;
    trailRd->Clear();
  }
  rotationTime = 0;
  FenceIndex = -1;
  RunRoleGo.Reset();
  AnimalBoxRt->SetActive(true);
  AnimalState = EAnimalState::Idl;
  MoveSpeed = IsSheep() ? Speed(AnimalType == EAnimalType::BigSheep ? 4 : 5) : 0;
  // A sheep freed from a pen gets back its size, its turning and a heading of its own, so it
  // neither stays a dot nor swings round to an old wish.
  _collider2D->SetRadius(IsSheep() ? Radius() : kTuning.smallRadius);
  _collider2D->SetTrigger(false);
  walls_ = 0;
  RotationSpeed = kTuning.sheepRotationSpeed;
  // Both angles get the same value, so the animal walks straight on until something asks for a
  // turn.
  AnimalAngle = ToAngle = float(eng::Engine::Get().random().RangeInclusive(0, 359));
  AnimalBoxRt->SetLocalRotation(AnimalAngle);
  if (Rd2) Rd2->SetVelocity({0, 0});
  if (SheepAni) SheepAni->speed = 1;
}

// A wish is dropped while the animal is caught, or until headingHold has passed since the last
// accepted one, so a burst of contacts cannot swing the goal about. The stored goal may leave the
// range 0 to 360: at 350 a wish for 10 becomes 370, a turn of 20.
void AnimalBaseMg::SetToAngle(float deg) {
  if (AnimalState == EAnimalState::Catch || rotationTime < kTuning.headingHold) return;
  rotationTime = 0;
  ToAngle = AnimalAngle + dp::DeltaAngle(AnimalAngle, deg);  // the short way round
}

void AnimalBaseMg::PlayBleat() {
  if (audioSource && sheepAudioClip) audioSource->PlayOneShot(sheepAudioClip);
}

void AnimalBaseMg::OnCatch() {
  AnimalState = EAnimalState::Catch;
  if (Rd2) Rd2->SetVelocity({0, 0});
  AnimalBoxRt->SetActive(false);
}

// Holds the animal still in pen slot p: its speed of turning and its animation stay at 0 until
// Refresh restores them together with the full radius.
void AnimalBaseMg::OnFence(int p, eng::Vec2 place) {
  FenceIndex = p;
  AnimalBoxRt->SetActive(IsSheep());  // a bomb stays hidden in the pen
  AnimalBoxRt->SetLocalPosition(place);
  PlayBleat();
  _collider2D->SetRadius(kTuning.fenceRadius);
  _collider2D->SetTrigger(false);
  AnimalState = EAnimalState::Fence;
  RunRoleGo.Reset();
  MoveSpeed = kTuning.fenceMoveSpeed;
  RotationSpeed = 0;
  if (Rd2) Rd2->SetVelocity({0, 0});
  if (SheepAni && IsSheep()) {
    SheepAni->Play(AnimalType == EAnimalType::BigSheep ? "sheep big" : "sheep1 Small");
    SheepAni->speed = 0;
  }
}

void AnimalBaseMg::FlyOut(eng::Vec2 place, std::function<void()> landed) {
  // Marked at once: no longer in the pen, and no other explosion can take it.
  FenceIndex = -1;
  AnimalState = EAnimalState::Catch;
  // As a trigger the animal passes through walls and other animals on its way; Refresh makes it
  // solid again on landing.
  _collider2D->SetTrigger(true);
  if (trailRd) {
    trailRd->Clear();
    trailRd->emitting = true;
  }
  fly_ = eng::tween::LocalMove(AnimalBoxRt.get(), place, kTuning.flyTime);
  fly_->SetEase(eng::Ease::OutSine).OnComplete([this, landed = std::move(landed)] {
    // Refresh comes before the callback, so landed finds the animal already solid, idle and out of
    // the pen.
    Refresh();
    if (landed) landed();
  });
}

void AnimalBaseMg::FixedUpdate() {
  if (!Playing()) return;
  const float dt = eng::Engine::Get().time().deltaTime();
  // The hold time for headings also runs while the animal is caught or penned.
  rotationTime += dt;
  if (AnimalState == EAnimalState::Catch || !IsSheep()) return;
  if (AnimalState == EAnimalState::Fence) {
    // Cleared on every step, so a push from a neighbour in the pen does not set the sheep sliding.
    if (Rd2) Rd2->SetVelocity({0, 0});
    return;
  }
  Walk(dt);
  FleeCheck();
}

void AnimalBaseMg::Walk(float dt) {
  // Read back from the node, so a turn made by anything else counts. The velocity uses this
  // heading before the turn below, which therefore shows in the movement one step later.
  AnimalAngle = AnimalBoxRt->localRotation();
  if (Rd2) Rd2->SetVelocity(dp::HeadingForward(AnimalAngle) * BodySpeed(MoveSpeed, dt));
  if (std::fabs(dp::DeltaAngle(AnimalAngle, ToAngle)) > kTuning.turnDeadZone) {
    AnimalAngle = dp::TurnToward(AnimalAngle, ToAngle, dt * RotationSpeed);
    AnimalBoxRt->SetLocalRotation(AnimalAngle);
  }
}

// Decides afresh on each step between Run and Idl. Only a role strictly nearer than fleeDistance
// counts, and of two equally near the first in RoleList wins.
void AnimalBaseMg::FleeCheck() {
  CatchAnimalsGameMg* game = CatchAnimalsGameMg::Instance.get();
  if (!game) return;
  eng::Node* nearest = nullptr;
  float best = kTuning.fleeDistance;
  for (auto& role : game->RoleList) {
    if (!role) continue;
    const float d = eng::Vec2::Distance(role->localPosition(), Position());
    if (d < best) {
      best = d;
      nearest = role.get();
    }
  }
  if (!nearest) {
    RunRoleGo.Reset();
    AnimalState = EAnimalState::Idl;
    return;
  }
  RunRoleGo = nearest;
  const float away = dp::HeadingOf(Position() - nearest->localPosition());
  if (std::fabs(dp::DeltaAngle(AnimalBoxRt->localRotation(), away)) > kTuning.fleeTolerance) SetToAngle(away);
  // The sheep counts as running even if SetToAngle refused the new heading, and this changes how
  // it answers contacts.
  AnimalState = EAnimalState::Run;
}

void AnimalBaseMg::OnTriggerRation(const std::string& name) {
  if (!IsSheep() || AnimalState == EAnimalState::Catch) return;
  auto& random = eng::Engine::Get().random();
  const float now = AnimalBoxRt->localRotation();
  if (AnimalState == EAnimalState::Run) {
    // A running sheep turns by 145 to 235 degrees at a wall, so roughly back; a random value of
    // 0.5 gives 145 + 45 = 190. An idle one below may turn by anything from 90 to 269.
    if (Has(name, "RoleBox")) SetToAngle(now + 180);
    else if (IsWall(name)) SetToAngle(now + 145 + 90 * random.Value01());
    return;
  }
  if (Has(name, "Sheep")) {
    if (random.Value01() < kTuning.sameSheepTurnChance) SetToAngle(now + 180);
  } else if (IsWall(name) || Has(name, "RoleBox")) {
    SetToAngle(now + float(random.RangeInclusive(90, 269)));
  }
}

void AnimalBaseMg::OnCollisionEnter(const eng::Collision& c) {
  if (!c.other || !IsWall(c.other->name())) return;
  // Walls are counted, not flagged: a sheep touching two and leaving one still has a count of 1
  // and keeps the turning speed for walls.
  ++walls_;
  RotationSpeed = AnimalState == EAnimalState::Fence ? 0 : FreeRotationSpeed();
}

void AnimalBaseMg::OnCollisionExit(const eng::Collision& c) {
  // Refresh may zero the count while a wall is still touched, so a later exit must not take it
  // below 0.
  if (!c.other || !IsWall(c.other->name()) || walls_ == 0) return;
  --walls_;
  RotationSpeed = AnimalState == EAnimalState::Fence ? 0 : FreeRotationSpeed();
}

void AnimalBaseMg::Update() {
  // Penned and flying animals are placed by other code and left alone here. Any other animal,
  // bombs included, goes back to the centre once it passes the field limit.
  if (AnimalState == EAnimalState::Fence || AnimalState == EAnimalState::Catch) return;
  const eng::Vec2 at = Position();
  if (std::fabs(at.x) > kTuning.fieldLimit.x || std::fabs(at.y) > kTuning.fieldLimit.y)
    AnimalBoxRt->SetLocalPosition({0, 0});
}

}  // namespace CatchAnimalsGame
