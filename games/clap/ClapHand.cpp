/*
 * Plays one hand's motions as chains of tweens, the end of each step starting the next. Initialize
 * slides the hand to its rest for the bout and marks it ready on arrival; OnClick then starts the
 * slap or the dodge. The movede flag stays set until that chain ends and is cleared before the end
 * signal goes out, since a listener may call Initialize from there.
 */
#include "games/clap/ClapHand.h"

#include <cmath>

#include "engine/scene/Node.h"
#include "games/clap/ClapHandsTuning.h"

namespace ClapHandsGame {

bool ClapHand::ThanOutTarget() const { return std::fabs(Pos().x) >= kTuning.outTargetX; }

eng::Vec2 ClapHand::Pos() const { return handRect ? handRect->anchoredPosition() : eng::Vec2{}; }

// The shadow is placed from the hand's position plus its offset, so motions go through here to
// keep the two together.
void ClapHand::SetPos(eng::Vec2 position) {
  if (handRect) handRect->SetAnchoredPosition(position);
  if (shadowRect) shadowRect->SetAnchoredPosition(position + shadowOffset);
}

void ClapHand::SetScale(float scale) {
  if (handRect) handRect->SetLocalScale(scale);
  if (shadowRect) shadowRect->SetLocalScale(scale);
}

eng::TweenRef ClapHand::MoveTo(eng::Vec2 to, float seconds, eng::Ease ease) {
  auto t = eng::tween::Vector(this, [this] { return Pos(); }, [this](eng::Vec2 p) { SetPos(p); }, to, seconds);
  t->SetEase(ease);
  return t;
}

eng::TweenRef ClapHand::ScaleFromTo(float from, float to, float seconds, eng::Ease ease) {
  auto t = eng::tween::FromTo(this, from, to, seconds, [this](float s) { SetScale(s); });
  t->SetEase(ease);
  return t;
}

void ClapHand::Initialize(bool attackIs) {
  // A new bout starts from rest: whatever the last one left moving is dropped.
  eng::tween::Kill(this);
  movede = false;
  isReady = false;
  toHide = !attackIs;
  // A slap dropped halfway may have left the hand enlarged.
  SetScale(1);
  if (AttackPoint) AttackPoint->SetActive(attackIs);
  // The attacker's hand passes over the defender's.
  if (attackIs) node()->SetAsLastSibling();
  else node()->SetAsFirstSibling();
  // The slide starts wherever the hand stands, and presses are ignored until it arrives: 0.5 s for
  // the attacker, 0.25 s for the defender.
  MoveTo(attackIs ? readyAttackPos : originPos, attackIs ? kTuning.readyAttackMove : kTuning.readyHideMove,
         eng::Ease::Linear)
      ->OnComplete([this] { ReadyMoveEnd(); });
}

void ClapHand::ReadyMoveEnd() { isReady = true; }

void ClapHand::OnClick() {
  if (movede || !isReady) return;
  movede = true;
  if (toHide) ToHide();
  else ToAttack();
}

void ClapHand::ToAttack() {
  OnAttackStart(isRed);
  // The slap's travel takes 0.5 s. Over it the hand grows to 1.5 by 0.1 s, holds, and shrinks back
  // to 1 between 0.3 and 0.4 s, so it is at normal size when the closing callback reports the
  // impact.
  auto slap = eng::tween::NewSequence(this);
  slap->Append(MoveTo(attackPos, kTuning.attackMove, eng::Ease::InSine));
  slap->Insert(0, ScaleFromTo(1, kTuning.attackScale, kTuning.attackScaleUp, eng::Ease::Linear));
  slap->Insert(kTuning.attackScaleDownDelay,
               ScaleFromTo(kTuning.attackScale, 1, kTuning.attackScaleDown, eng::Ease::InSine));
  slap->AppendCallback([this] { ToAttackBack(); });
}

void ClapHand::ToAttackBack() {
  OnAttack(isRed);
  MoveTo(readyAttackPos, kTuning.attackBack, eng::Ease::InSine)->OnComplete([this] { AttackMoveEnd(); });
}

void ClapHand::AttackMoveEnd() {
  movede = false;
  OnAttackEnd(isRed);
}

void ClapHand::ToHide() {
  OnHideStart(isRed);
  // Red's dodge runs from x = 0 to -700 in 0.25 s at constant speed, so it passes the 260 limit
  // after about 0.09 s.
  const eng::Vec2 away{isRed ? -horOffset : horOffset, 0};
  MoveTo(originPos + away, kTuning.hideOut, eng::Ease::Linear)->OnComplete([this] { ToShow(); });
}

void ClapHand::ToShow() {
  MoveTo(originPos, kTuning.hideBack, eng::Ease::InSine)->OnComplete([this] { HideMoveEnd(); });
}

void ClapHand::HideMoveEnd() {
  movede = false;
  OnHideEnd(isRed);
}

}  // namespace ClapHandsGame
