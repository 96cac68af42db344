/*
 * Animates the string through one number, ChordProcess: the tweens write it, and DrawChord turns
 * it into the string's middle, moving ArrowRect and the arrow on it along. The arrow leaves when
 * the forward snap completes, before the string settles.
 */
#include "games/archery/Bow.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"
#include "games/archery/ArcheryTuning.h"
#include "games/archery/Arrow.h"
#include "games/archery/ArcherySounds.h"

namespace ArcheryGame {

Arrow* Bow::ReadiedArrow() const { return arrow.get(); }

void Bow::StopTweens() {
  if (readyTweener) readyTweener->Kill();
  if (shootSequence) shootSequence->Kill();
  readyTweener.reset();
  shootSequence.reset();
}

void Bow::ResetState() {
  // Tweens go first: an unfinished snap would otherwise still reach ShootArrow after the reset.
  StopTweens();
  arrow.Reset();
  isShooting = false;
  onShootEnd.Clear();
  ChordProcess = 0;
  DrawChord();
}

void Bow::Ready(Arrow* next) {
  if (isShooting) return;
  // Old listeners are dropped here, so a listener for the coming shot has to be added after Ready.
  onShootEnd.Clear();
  // isShooting is already false while the string settles, so that tween may still be writing
  // ChordProcess against the new draw.
  if (shootSequence) shootSequence->Kill();
  shootSequence.reset();
  arrow = next;
  if (next && ArrowRect) {
    eng::Node* n = next->node();
    n->SetParent(ArrowRect.get());
    n->SetLocalScale(1.f);
    n->SetLocalPosition({0, 0});
    n->SetLocalRotation(0);
  }
  if (readyTweener) readyTweener->Kill();
  ChordProcess = 0;
  readyTweener = eng::tween::FromTo(this, 0, 1, kTuning.DrawTime, [this](float v) { ChordProcess = v; });
  readyTweener->SetEase(eng::Ease::InSine);
}

void Bow::Shoot() {
  if (isShooting) return;
  if (readyTweener) readyTweener->Kill();
  readyTweener.reset();
  isShooting = true;
  auto seq = eng::tween::NewSequence(this);
  auto set = [this](float v) { ChordProcess = v; };
  auto snap = eng::tween::Float(this, [this] { return ChordProcess; }, set, kTuning.ReleaseOver, kTuning.ReleaseTime);
  snap->SetEase(eng::Ease::InOutSine).OnComplete([this] { ShootArrow(); });
  auto settle = eng::tween::Float(this, [this] { return ChordProcess; }, set, 0, kTuning.SettleTime);
  settle->SetEase(eng::Ease::OutBack);
  seq->Append(snap).Append(settle);
  shootSequence = seq;
}

void Bow::ShootArrow() {
  if (Arrow* a = arrow.get()) a->Shoot();
  Sounds::PlayShoot();
  arrow.Reset();
  isShooting = false;
  onShootEnd();
}

void Bow::DrawChord() {
  // With normalY -45 and MaxY -165, a process of 1 gives -165, and the overshoot of -0.1 gives
  // -33, just past rest.
  centerPoint.y = normalY + ChordProcess * (MaxY - normalY);
  if (ArrowRect) ArrowRect->SetLocalPosition(centerPoint);
}

void Bow::OnDraw(eng::DrawList& list) {
  list.Polyline({startPoint, centerPoint, endPoint}, ChordWidth, ChordColor);
}

}  // namespace ArcheryGame
