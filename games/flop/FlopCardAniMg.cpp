/*
 * Turns the named events of the flip animation into picture swaps and passes the end of a flip on
 * to AniEndCallback, so the animation sets the moment of each change.
 */
#include "games/flop/FlopCardAniMg.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"

namespace FlopGame {

void FlopCardAniMg::Awake() {
  if (sprRender && !defaultSpr.empty()) sprRender->SetPicture(defaultSpr);
  if (animator) animator->onEvent.Add([this](const std::string& e) { OnEvent(e); });
}

void FlopCardAniMg::OnEvent(const std::string& name) {
  // Names other than these four are ignored.
  if (name == "OnChangeCar") OnChangeCar();
  else if (name == "OnClose") OnClose();
  else if (name == "OnCloseChangeCar") OnCloseChangeCar();
  else if (name == "OnAniEnd") OnAniEnd();
}

void FlopCardAniMg::ShowFace() {
  // With no face path set, the current picture stays.
  if (sprRender && !spr.empty()) sprRender->SetPicture(spr);
}

void FlopCardAniMg::OnCloseChangeCar() {
  if (sprRender && !defaultSpr.empty()) sprRender->SetPicture(defaultSpr);
}

void FlopCardAniMg::OnAniEnd() {
  if (AniEndCallback) AniEndCallback();
}

}  // namespace FlopGame
