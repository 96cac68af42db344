/*
 * Moves one falling tile and reports where its ends are. Init prepares a new or reused tile for
 * its side and type, places it at the spawn height and shows it; Update then lowers it while play
 * is on and hides it once its upper judged end has left the road. Hiding leaves the object to be
 * reused, and the turn counter tells one use from the next.
 */
#include "games/music/MusicSliderMg.h"

#include "core/GameMg.h"
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "games/music/MusicGameMg.h"
#include "games/music/MusicTuning.h"

namespace MusicGame {

void MusicSliderMg::Init(bool red, EMusicSliderType type, int height) {
  ++turn_;
  isRed = red;
  SliderType = type;
  // A tap tile gets height 0, whatever was passed in, so no length is left from an earlier use.
  XianHeight = type == EMusicSliderType::xian ? height : 0;
  if (xianRt) {
    xianRt->SetActive(type == EMusicSliderType::xian);
    xianRt->SetSize({xianRt->size().x, float(XianHeight)});
  }
  if (diImg) diImg->SetPicture(red ? diSprRed : diSprBlue);
  if (xianImg) xianImg->SetPicture(red ? xianSprRed : xianSprBlue);
  SetHeld(false);
  sliderRt->SetAnchoredPosition({0, kTuning.spawnY});
  sliderRt->SetLocalScale({1, 1});
  sliderRt->SetAsLastSibling();
  SetState(true);
}

void MusicSliderMg::SetState(bool isShow) {
  if (!isShow) SetHeld(false);
  sliderRt->SetActive(isShow);
}

bool MusicSliderMg::IsShown() const { return sliderRt && sliderRt->activeSelf(); }

float MusicSliderMg::GetPointStartY() const { return sliderRt->anchoredPosition().y; }

float MusicSliderMg::GetPointY() const {
  return SliderType == EMusicSliderType::xian ? GetPointStartY() + float(XianHeight) : GetPointStartY();
}

void MusicSliderMg::SetHeld(bool held) {
  if (!xianAnimator) return;
  if (held) xianAnimator->Play(AniName(isRed ? EMusicAniName::TUO_WEI_HONGSE : EMusicAniName::TUO_WEI_LANSE));
  else xianAnimator->Stop();
  // The glow works by tinting this image, so ending it puts the plain colour back.
  if (!held && xianImg) xianImg->SetColor(eng::Color::White());
}

void MusicSliderMg::Update() {
  // Tiles hold still while play is off: in the countdown (there are none yet) and at the end,
  // so the last frame shows the board as it was decided.
  auto* game = MusicGameMg::Instance();
  if (!game || !dp::GameMg::Instance().IsGameStart()) return;
  // At speed 450 a frame of 0.02 seconds moves the tile down by 9 units.
  const float y = GetPointStartY() - float(game->SliderSpeed) * eng::Engine::Get().time().deltaTime();
  sliderRt->SetAnchoredPosition({0, y});
  // A hold tile is measured by its top, so a long bar stays until all of it has passed.
  if (GetPointY() < kTuning.LeaveBelow) SetState(false);
}

}  // namespace MusicGame
