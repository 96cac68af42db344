/*
 * Turns pointer, key or computer input into drawn and released arrows for one side, and counts
 * them until the map's supply is spent. Pointers and the action key share Press and Release, with
 * PointId naming the single holder. The computer loops instead: StartUseAI takes an arrow, scans
 * and shoots, and the end of that arrow's flight leads through NextArrow to the next. Both wait
 * for a running release before drawing again. ResetState belongs before StartGame, since it drops
 * the arrows and waits that StartGame sets up.
 */
#include "games/archery/Shooter.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "games/archery/ArcheryTuning.h"
#include "games/archery/Arrow.h"
#include "games/archery/ArrowPack.h"
#include "games/archery/Bow.h"
#include "games/archery/ShootAI.h"
#include "games/archery/ShootTarget.h"
#include "games/archery/Utils.h"
#include "util/Heading.h"
#include "util/PlayerKeys.h"

namespace ArcheryGame {
namespace {
/// The pointer id of a side's action key, apart from every finger and the mouse.
constexpr int kKeyPointer = -1000;
}  // namespace

// Defined here because unique_ptr needs the complete ShootAI to destroy it, and the header only
// declares that class.
Shooter::Shooter() = default;
Shooter::~Shooter() = default;

void Shooter::Initialize(bool isAi, int aiLevel, ShootTarget* target) {
  shootTarget = target;
  isAI = isAi;
  if (!isAI || !target) return;
  shootAI = std::make_unique<ShootAI>(*this, *target, aiLevel);
  shootAI->BowShoot = [self = eng::Ref<Shooter>(this)] {
    if (self && self->bow) self->bow->Shoot();
  };
  shootAI->SetAngle = [this](eng::Vec2 dir) { SetAngle(dir); };
  shootAI->SetScanParam(kTuning.ScanStart, kTuning.ScanEnd, kTuning.scanStep, kTuning.scanTargetStep);
}

void Shooter::AfterRelease(void (Shooter::*fn)()) {
  if (!bow) return;
  if (!bow->ShootingIs()) {
    (this->*fn)();
    return;
  }
  bow->OnShootEnd().Add([self = eng::Ref<Shooter>(this), fn] {
    if (self) (self.get()->*fn)();
  });
}

void Shooter::StartGame() {
  if (!isAI) {
    // A finger still held across the change of map draws a fresh arrow.
    if (PointId != EmptyId) BowToReay();
    return;
  }
  if (shootAI) shootAI->ResetState();
  AfterRelease(&Shooter::StartUseAI);
}

void Shooter::ResetState() {
  if (shootAI) shootAI->CancelTimers();
  for (auto& a : arrows)
    if (a) a->DesArrow();
  arrows.clear();
  shootArrowCount = 0;
  readyQueued = false;
  // The listeners go before the bow is reset, so a draw queued on the old map cannot run during
  // that reset.
  if (bow) bow->OnShootEnd().Clear();
  if (arrowPack) arrowPack->ResetState();
  if (bow) bow->ResetState();
}

void Shooter::Stop() {
  Playing = false;
  if (shootAI) shootAI->CancelTimers();
  readyQueued = false;
  // With no holder, a finger lifted later no longer matches in Release and shoots nothing.
  PointId = EmptyId;
  if (bow) bow->OnShootEnd().Clear();
}

eng::Vec2 Shooter::BowWorldPos() const { return bow ? bow->node()->position() : node()->position(); }

void Shooter::SetAngleFromPointer(eng::Vec2 point) {
  const eng::Vec2 p = point - BowWorldPos();
  // Within 1 unit of the bow the direction is too uncertain, so the last aim stays.
  if (p.LengthSq() < 1) return;
  TargetAngle = Utils::LineAngleFromUp(p);
}

// Sets both the target and the bow itself: the computer's shot needs the exact line at once, and
// FixedUpdate would turn the bow away from it if TargetAngle kept an older value.
void Shooter::SetAngle(eng::Vec2 dir) {
  TargetAngle = Utils::LineAngleFromUp(dir);
  if (bow) bow->node()->SetLocalRotation(TargetAngle);
}

float Shooter::CurrAngle() const {
  // fmod keeps the sign, so -30 comes out as -30 and is returned as 330.
  const float a = std::fmod(bow ? bow->node()->rotation() : 0.f, 360.f);
  return a < 0 ? a + 360 : a;
}

void Shooter::BowToReay() {
  if (!bow || !arrowPack) return;
  Arrow* arrow = arrowPack->GetArrow();
  if (arrow) {
    arrows.push_back(arrow);
    arrow->OnArrowDes.Add([self = eng::Ref<Shooter>(this)] {
      if (self) self->OnArrowDes();
    });
  }
  bow->Ready(arrow);
}

void Shooter::OnArrowDes() {
  ++shootArrowCount;
  OnArrowDesEvent(isRed);
  // An empty pack is not enough, as the last arrow may still be on the string or in flight: with
  // three taken and two ended, 2 >= 3 fails.
  if (arrowPack && arrowPack->Count() <= 0 && shootArrowCount >= int(arrows.size())) OnArrowExhaust(isRed);
}

void Shooter::Press(int pointerId) {
  PointId = pointerId;
  if (bow && bow->ShootingIs()) {
    readyQueued = true;
    bow->OnShootEnd().Add([self = eng::Ref<Shooter>(this)] {
      // Press, lift and press again during one release adds two listeners; the first to run clears
      // the flag, so only one arrow is drawn.
      if (!self || !self->readyQueued) return;
      self->readyQueued = false;
      self->BowToReay();
    });
    return;
  }
  BowToReay();
}

void Shooter::Release(int pointerId) {
  if (pointerId != PointId) return;
  PointId = EmptyId;
  // Lifted before the last release let its arrow go: this press never drew one.
  if (readyQueued) {
    readyQueued = false;
    return;
  }
  if (bow) bow->Shoot();
}

void Shooter::OnPointerDown(eng::PointerEventData& e) {
  if (isAI || PointId != EmptyId) return;
  SetAngleFromPointer(e.position);
  if (Playing) Press(e.pointerId);
}

void Shooter::OnDrag(eng::PointerEventData& e) {
  if (isAI) return;
  // The holder steers during play; before it, any pointer may aim without drawing.
  if (e.pointerId == PointId || (!Playing && PointId == EmptyId)) SetAngleFromPointer(e.position);
}

void Shooter::OnPointerUp(eng::PointerEventData& e) {
  if (!isAI) Release(e.pointerId);
}

void Shooter::ReadKeys() {
  const float dt = eng::Engine::Get().time().deltaTime();
  const int turn = dp::PlayerKeys::Arrows(isRed).x;
  if (turn != 0) {
    // Red's left key leans its aim to the screen's left; blue's arrows leave the other way.
    const float by = float(turn) * kTuning.KeyTurnSpeed * dt * (isRed ? -1.f : 1.f);
    TargetAngle = eng::Clamp(TargetAngle + by, -kTuning.KeyAimLimit, kTuning.KeyAimLimit);
  }
  if (Playing && PointId == EmptyId && dp::PlayerKeys::ActionDown(isRed)) Press(kKeyPointer);
  // Tests the held state rather than a key-up event, so a tap that is already over is released in
  // the same pass.
  if (PointId == kKeyPointer && !dp::PlayerKeys::ActionHeld(isRed)) Release(kKeyPointer);
}

void Shooter::Update() {
  if (!isAI) ReadKeys();
}

void Shooter::FixedUpdate() {
  if (!bow) return;
  eng::Node* n = bow->node();
  n->SetLocalRotation(dp::TurnToward(n->localRotation(), TargetAngle, kTuning.BowFollow));
}

void Shooter::StartUseAI() {
  // Checked again here because this may run from a release that ended after play stopped.
  if (!Playing || !shootAI || !arrowPack || !bow) return;
  Arrow* arrow = arrowPack->GetArrow();
  if (!arrow) return;
  arrows.push_back(arrow);
  arrow->OnArrowDes.Add([self = eng::Ref<Shooter>(this)] {
    if (self) self->OnArrowDes();
  });
  const int best = shootAI->Scan(BowWorldPos(), kTuning.ScanDistance);
  bow->Ready(arrow);
  arrow->OnArrowDes.Add([self = eng::Ref<Shooter>(this)] {
    if (self) self->NextArrow();
  });
  // With no target on any line the arrow is still spent, so its end keeps the loop going.
  if (best <= 0) bow->Shoot();
  else shootAI->Ready();
}

void Shooter::NextArrow() {
  if (!isAI || !Playing) return;
  AfterRelease(&Shooter::StartUseAI);
}

}  // namespace ArcheryGame
