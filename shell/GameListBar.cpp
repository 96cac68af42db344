#include "shell/GameListBar.h"

#include "engine/scene/Node.h"
#include "engine/ui/ScrollView.h"
#include "shell/GameListMg.h"
#include "shell/UIMg.h"

namespace dp {
namespace {
constexpr float kHiddenX = 50;   // anchored x of the bar when slid out
constexpr float kSlideStep = 2;  // units per frame
}  // namespace

void GameListBar::Start() {
  if (mGameListMg) mGameListMg->loadCallback.Add([this] { GameLoadEnd(); });
}

void GameListBar::GameLoadEnd() { StartRoutine(Restore()); }

eng::Routine GameListBar::Restore() {
  co_await eng::NextFrame();
  if (scrollRect)
    if (auto* ui = UIMg::Instance()) scrollRect->SetVerticalNormalizedPosition(ui->verticalNormalizedPosition);
  co_await eng::WaitSeconds{0.1f};
  isStartGetPos = true;
}

void GameListBar::Update() {
  // A list scrolled by the keys' focus is remembered as one scrolled by hand.
  if ((isDown || (scrollRect && scrollRect->revealing())) && isStartGetPos && scrollRect)
    if (auto* ui = UIMg::Instance()) ui->verticalNormalizedPosition = scrollRect->verticalNormalizedPosition();
  FollowScroll();
}

// The thumb rides along the track with the list's position, 1 at the top.
void GameListBar::FollowScroll() {
  if (!barRt || !scrollRect || barRt->childCount() == 0) return;
  eng::Node* thumb = barRt->child(0);
  float travel = barRt->size().y - thumb->size().y;
  thumb->SetAnchoredPosition({0, (scrollRect->verticalNormalizedPosition() - 0.5f) * travel});
}

void GameListBar::OnPointerEnter(eng::PointerEventData&) {
  if (barRt) barRt->SetAnchoredPosition({0, barRt->anchoredPosition().y});
  isDown = true;
}

void GameListBar::OnPointerExit(eng::PointerEventData&) {
  isDown = false;
  CMoveBar.Stop();
  CMoveBar = StartRoutine(SlideOut());
}

eng::Routine GameListBar::SlideOut() {
  co_await eng::WaitSeconds{3.f};
  while (!isDown && barRt && barRt->anchoredPosition().x < kHiddenX) {
    barRt->SetAnchoredPosition(barRt->anchoredPosition() + eng::Vec2{kSlideStep, 0});
    co_await eng::NextFrame();
  }
}

}  // namespace dp
