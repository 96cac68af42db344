/*
 * Runs one board cell: a tap is reported through the Down callback, and the mark appears only when
 * SetData is called in return.
 */
#include "games/connection/ToeItem.h"

#include "engine/scene/Node.h"

namespace TicTacToeGame {

void ToeItem::Initialize(int id, std::function<void(int)> callback) {
  Id = id;
  Down = std::move(callback);
  ResetState();
}

void ToeItem::ResetState() {
  HasData = false;
  IsRed = false;
  // Stops a running pop, which would otherwise go on scaling the marks after the reset.
  if (pop_) pop_->Kill();
  if (RedObject) RedObject->SetActive(false);
  if (BlueObject) BlueObject->SetActive(false);
}

void ToeItem::OnPointerClick(eng::PointerEventData&) { Tap(); }

void ToeItem::Tap() {
  // HasData stays set until ResetState, so a taken cell ignores further taps.
  if (!HasData && Down) Down(Id);
}

void ToeItem::SetData(bool isRed) {
  HasData = true;
  IsRed = isRed;
  if (RedObject) RedObject->SetActive(isRed);
  if (BlueObject) BlueObject->SetActive(!isRed);
  ShowTheTween();
}

void ToeItem::SetScale(float s) {
  if (RedObject) RedObject->SetLocalScale(s);
  if (BlueObject) BlueObject->SetLocalScale(s);
}

void ToeItem::ShowTheTween() {
  if (pop_) pop_->Kill();
  auto step = [this](float from, float to, float seconds, eng::Ease ease) {
    auto t = eng::tween::FromTo(this, from, to, seconds, [this](float s) { SetScale(s); });
    t->SetEase(ease);
    return t;
  };
  // The scale goes 1, 1.2, 0.8, 1 over 0.85 seconds; each step starts where the last ended, which
  // avoids a jump.
  auto seq = eng::tween::NewSequence(this);
  seq->Append(step(1.f, 1.2f, 0.25f, eng::Ease::InSine));
  seq->Append(step(1.2f, 0.8f, 0.25f, eng::Ease::InSine));
  seq->Append(step(0.8f, 1.f, 0.35f, eng::Ease::OutBack));
  pop_ = seq;
}

}  // namespace TicTacToeGame
