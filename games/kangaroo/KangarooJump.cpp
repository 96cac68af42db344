/*
 * Moves one kangaroo through its leap, with onJump as the state that decides who may move it. A
 * tap starts the wind-up, FixedUpdate times it and then steps along the arc, and a second tap can
 * hand the node to a drop tween instead. Either way the landing returns onJump to 0 and scrolls
 * the container. Each kangaroo acts only while its partner stands, so one of the pair moves at a
 * time. Trigger contacts report ground pieces, and a fall stops both kangaroos.
 */
#include "games/kangaroo/KangarooJump.h"

#include <cmath>
#include <string_view>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "games/kangaroo/CoursePiece.h"
#include "games/kangaroo/GameSound.h"
#include "games/kangaroo/GroundPosition.h"
#include "games/kangaroo/KangarooTemplate.h"
#include "games/kangaroo/KangarooTuning.h"
#include "util/GameEvent.h"
#include "util/Sides.h"

namespace KanGarooGame {
namespace {
// Needs at least one character after the prefix: "Ground3" matches "Ground", but "Ground" alone
// does not.
bool NamedLike(std::string_view name, std::string_view prefix) {
  return name.size() > prefix.size() && name.substr(0, prefix.size()) == prefix;
}
}  // namespace

// Turning (-1, 0) by 90 gives (0, 1), so a leaper that starts behind its partner passes above it.
eng::Vec2 KangarooJump::RoateDir(eng::Vec2 d, float angle) {
  const float th = angle * eng::kPi / 180;
  return {d.x * std::cos(th) + d.y * std::sin(th), d.y * std::cos(th) - d.x * std::sin(th)};
}

bool KangarooJump::PartnerStanding() const { return !jumpKangarooJump || jumpKangarooJump->onJump == 0; }

// The controller sends each tap to both kangaroos. A tap that starts a leap cannot also drop it,
// because Jump clears canBreakJump before BreakJump looks at it.
void KangarooJump::JumpClick() {
  if (!PartnerStanding()) return;
  if (onJump == 0) Jump();
  BreakJump();
}

void KangarooJump::Jump() {
  if (!jumpTransform || !SetState) return;
  const eng::Vec2 own = node()->localPosition(), partner = jumpTransform->localPosition();
  if (own.x >= partner.x) return;  // only the rear kangaroo leaps
  canBreakJump = false;
  posStart = own;
  jumpPos = partner;
  // What the gap lacks of a full leap. With maxRadius 1.8 and a gap of 1.2 this is 0.6, so a
  // half-turn completed at a = 1 lands 1.2 + 0.6 = 1.8 beyond the partner, whatever the gap was.
  deltaRadius = maxRadius - ToWorld(std::abs(partner.x - own.x));
  dir = posStart - jumpPos;
  onJump = -1;
  jumpOneTime = 0;
  dp::GameEvent(kGameName, "leap", dp::Sides::Name(isRed));
  onJumpAction();
}

void KangarooJump::BreakJump() {
  if (!canBreakJump || onJump == 4) return;
  // A drop from state 2 skips the 0.8 mark where the arc emits onEndAction, so it is emitted here;
  // in state 3 it has already gone out.
  if (onJump == 2) onEndAction();
  onJump = 4;
  canBreakJump = false;
  dp::GameEvent(kGameName, "drop", dp::Sides::Name(isRed));
  OnBreakJump();
}

void KangarooJump::OnBreakJump() {
  const float partnerY = jumpTransform ? jumpTransform->localPosition().y : posStart.y;
  // The drop gets shorter the later it starts: halfway through the leap it takes half of dropTime.
  const float seconds = kTuning.dropTime * (1 - jumpOneTime / jumpTimeOne);
  eng::Ref<KangarooJump> self = this;
  eng::tween::LocalMove(node(), {node()->localPosition().x, partnerY}, seconds)->OnComplete([self] {
    if (!self || !self->SetState) return;
    self->onJump = 0;
    self->Landed();
  });
}

void KangarooJump::Landed() {
  // Half the way travelled is how far the pair's midpoint moved. From 0 and 1.2, a leap to 3
  // leaves the pair at 1.2 and 3: the midpoint goes from 0.6 to 2.1, and the container is shifted
  // by -1.5.
  if (groundPosition) groundPosition->AddXDistance(ToWorld(posStart.x - node()->localPosition().x) * 0.5f);
}

void KangarooJump::ResetState() {
  canBreakJump = false;
  SetState = true;
  ForEndPos = false;
  onJump = 0;
  node()->SetLocalPosition(targetPos);
  node()->SetActive(true);
  onNormalAction();
}

void KangarooJump::Initialize(float jumpDistance) {
  maxRadius = jumpDistance;
  Initialized = true;
}

void KangarooJump::Die() { onDieAction(); }

void KangarooJump::FixedUpdate() {
  if (!Initialized || !SetState || !PartnerStanding()) return;
  const float dt = eng::Engine::Get().time().fixedDeltaTime();
  // When the wind-up ends here, OnJumpOne already takes the arc's first step in this same physics
  // step.
  WaitTime(dt);
  if (onJump >= 1 && onJump <= 3) OnJumpOne(dt);
}

void KangarooJump::WaitTime(float dt) {
  if (onJump != -1) return;
  jumpOneTime += dt;
  if (jumpOneTime >= jumpAniTime) {
    onJump = 1;
    jumpOneTime = 0;
  }
}

void KangarooJump::OnJumpOne(float dt) {
  jumpOneTime += dt;
  const float t = jumpOneTime / jumpTimeOne;
  const float a = jumpCurveOne.Evaluate(t);
  // With jumpTimeOne at 0.35 the two marks fall at 0.07 and 0.28 seconds. A step long enough to
  // cross both still emits the signals in order.
  if (t >= 0.2f && onJump == 1) {
    onJump = 2;
    onDownAction();
    GameSound::PlayJumpSound();
  }
  if (t >= 0.8f && onJump == 2) {
    onJump = 3;
    onEndAction();
  }
  node()->SetLocalPosition(ArcPosition(jumpOneTime));
  // Past half of a 180 degree turn the kangaroo is beyond its partner, so a drop comes down in
  // front of it.
  if (a > 0.5f) canBreakJump = true;
  if (jumpOneTime >= jumpTimeOne) {
    canBreakJump = false;
    onJump = 0;
    // Must follow SetLocalPosition, as Landed measures the way travelled from the node's position.
    Landed();
  }
}

eng::Vec2 KangarooJump::ArcPosition(float time) const {
  const float a = jumpCurveOne.Evaluate(time / jumpTimeOne);
  const eng::Vec2 v = RoateDir(dir, a * jumpOneAngle);
  const float len = v.Length();
  // Start and partner at the same point give no direction, so the extra radius is left out instead
  // of dividing by zero.
  const eng::Vec2 u = len > 0.00001f ? v / len : eng::Vec2{};
  return jumpPos + v + u * ToCanvas(deltaRadius) * a;
}

eng::Vec2 KangarooJump::NextPosition() const {
  if (onJump < 1 || onJump > 3 || !SetState) return node()->localPosition();
  // Uses the same arc and time step as OnJumpOne, so the computer's edge test sees the position
  // the next step will set.
  return ArcPosition(jumpOneTime + eng::Engine::Get().time().fixedDeltaTime());
}

void KangarooJump::Update() {
  // After the partner fell, this one slides over to it.
  if (SetState || !ForEndPos || !jumpTransform) return;
  eng::Vec2 p = node()->localPosition();
  // Closes a fixed share of the remaining distance each frame and leaves the height alone.
  p.x += (jumpTransform->localPosition().x - p.x) * kTuning.slideFollow;
  node()->SetLocalPosition(p);
}

void KangarooJump::OnTriggerEnter(eng::Collider& other) {
  const std::string& name = other.node()->name();
  if (NamedLike(name, "Ground")) {
    if (!SetState) return;
    ++DownTime;
    if (DownTime > 1) GameSound::PlayDownSound();
    auto* piece = other.node()->GetComponentInParent<CoursePiece>();
    if (!piece) return;
    if (DownTime > 1) dp::GameEvent(kGameName, "land", dp::Sides::Name(isRed), {{"piece", piece->instanceId}});
    onGround(piece->instanceId);
  } else if (NamedLike(name, "Space")) {
    if (!SetState) return;
    SetState = false;
    canBreakJump = false;
    // Stops a drop in progress, so its tween no longer moves the fallen kangaroo.
    eng::tween::Kill(node());
    KangarooJump* partner = jumpKangarooJump.get();
    if (partner) {
      // Cleared before the signals go out, so the partner's own contact with a gap is not reported
      // as another fall.
      partner->SetState = false;
      partner->ForEndPos = true;
    }
    dp::GameEvent(kGameName, "fall", dp::Sides::Name(isRed));
    onDieAction();
    if (partner) partner->onDieAction();
  }
}

}  // namespace KanGarooGame
