/*
 * Shows a timed notice and runs its continuation on closing, whether the time ran out or someone
 * tapped.
 */
#include "games/monopoly/MonopolyEvtView.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"
#include "games/monopoly/MonopolyGameMg.h"
#include "games/monopoly/MonopolyTuning.h"

namespace Monopoly {

void MonopolyEvtView::OnOpen(bool isStart, std::function<void()> callback) {
  if (!isClose && closeFun && callback) {
    closeFun = [first = std::move(closeFun), then = std::move(callback)] {
      first();
      then();
    };
  } else if (isClose || callback) {
    // A reopening without a callback leaves the waiting one in place; a fresh opening takes what
    // it is given, even nothing.
    closeFun = std::move(callback);
  }
  isClose = false;
  if (startGo) startGo->SetActive(isStart);
  if (jailGo) jailGo->SetActive(!isStart);
  closeTime = kTuning.NoticeSeconds;
  node()->SetActive(true);
  if (game) game->FaceMover(node());
}

void MonopolyEvtView::OnClose() {
  if (isClose) return;
  // The state is settled before the callback runs, so the callback may open the notice again.
  isClose = true;
  auto callback = std::move(closeFun);
  closeFun = nullptr;
  node()->SetActive(false);
  if (callback) callback();
}

void MonopolyEvtView::Update() {
  if (isClose) return;
  closeTime -= eng::Engine::Get().time().deltaTime();
  if (closeTime <= 0) {
    closeTime = kTuning.NoticeSeconds;
    OnClose();
  }
}

}  // namespace Monopoly
