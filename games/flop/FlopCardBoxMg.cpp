/*
 * Runs one card as a small state machine: Idle is face down, Open is face up and Play is a flip
 * under way. Flop and CloseAni start a flip and note its outcome in settlesTo_, and the end event
 * that comes through aniMg moves the card there.
 */
#include "games/flop/FlopCardBoxMg.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "games/flop/FlopCardAniMg.h"
#include "games/flop/FlopGameMg.h"
#include "games/flop/FlopTuning.h"

namespace FlopGame {

void FlopCardBoxMg::Init(EFlopCardType type, int index) {
  cardType = type;
  cardIndex = index;
  cardState = EFlopCardState::Idle;
  if (aniMg) {
    aniMg->spr = std::string("GameAssets/FlopGame/") + CardTypeName(type);
    aniMg->AniEndCallback = [this] { OnAniEnd(); };
  }
}

void FlopCardBoxMg::OnPointerClick(eng::PointerEventData&) { Tap(); }

void FlopCardBoxMg::Tap() {
  if (game && game->CanPlayerFlop()) Flop();
}

void FlopCardBoxMg::Flop() {
  if (cardState != EFlopCardState::Idle) return;
  if (animator) animator->Play("open");
  if (audioSource && flipClip) audioSource->PlayOneShot(flipClip);
  // Set before the callback, so the listener already finds the card in Play and a second Flop is
  // refused.
  cardState = EFlopCardState::Play;
  settlesTo_ = EFlopCardState::Open;
  if (FlopCallback) FlopCallback(*this);
}

void FlopCardBoxMg::CloseAni() {
  if (cardState != EFlopCardState::Open) return;
  if (animator) animator->Play("Close");
  cardState = EFlopCardState::Play;
  settlesTo_ = EFlopCardState::Idle;
}

void FlopCardBoxMg::OnAniEnd() {
  // An end event that arrives after RemoveSelf has forced Open changes nothing.
  if (cardState == EFlopCardState::Play) cardState = settlesTo_;
}

void FlopCardBoxMg::RemoveSelf(int index, bool red) {
  eng::Node* n = node();
  const size_t slot = index == 0 ? 0 : 1;
  cardState = EFlopCardState::Open;
  settlesTo_ = EFlopCardState::Open;
  n->SetAsLastSibling();  // drawn above the cards still on the table
  const auto& t = kTuning;
  auto seq = eng::tween::NewSequence(n);
  // Move, scale and turn run together; after a pause the card leaves downwards for red or upwards
  // otherwise, and its node is destroyed last.
  seq->Append(eng::tween::LocalMove(n, {t.FlyX[slot], 0}, t.FlySeconds));
  seq->Join(eng::tween::Scale(n, t.FlyScale, t.FlySeconds)->SetEase(eng::Ease::OutBack));
  seq->Join(eng::tween::Rotate(n, red ? 0.f : 180.f, t.FlySeconds));
  seq->AppendInterval(t.FlyPause);
  auto out = eng::tween::LocalMove(n, {t.FlyX[slot], red ? -t.FlyOutY : t.FlyOutY}, t.FlyOutSeconds);
  out->SetEase(eng::Ease::InSine);
  seq->Append(out);
  seq->AppendInterval(t.FlyDestroyAfter);
  seq->AppendCallback([n] { n->Destroy(); });
}

}  // namespace FlopGame
