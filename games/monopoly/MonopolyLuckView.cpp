/*
 * Runs one card draw from opening to closing. OnOpen stores the callback, resets the shared draw
 * and the cards, and marks the middle card. A tap, a key or the computer then goes through
 * OnCardClick, which asks the draw for an index, turns the card and schedules the closing. OnClose
 * hides the view and lets the turn go on.
 */
#include "games/monopoly/MonopolyLuckView.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "games/monopoly/MonopolyCardMg.h"
#include "games/monopoly/MonopolyFlopAniMg.h"
#include "games/monopoly/MonopolyFlopMg.h"
#include "games/monopoly/MonopolyGameMg.h"

namespace Monopoly {

bool MonopolyLuckView::IsOpen() const { return node()->activeSelf(); }

void MonopolyLuckView::OnOpen(std::function<void()> callback) {
  node()->SetActive(true);
  if (game) game->FaceMover(node());
  closeFun = std::move(callback);
  MonopolyFlopMg::Instance().Refresh();
  for (auto& card : _mList)
    if (card && card->mAni) card->mAni->Init();
  Select(int(_mList.size()) / 2);
  if (game && game->ComputerMoves() && !_mList.empty()) {
    const int pick = eng::Engine::Get().random().RangeExclusive(0, int(_mList.size()));
    if (MonopolyCardMg* card = _mList[size_t(pick)].get()) OnCardClick(*card, false);
  }
}

void MonopolyLuckView::OnCardClick(MonopolyCardMg& card, bool byPerson) {
  auto& draw = MonopolyFlopMg::Instance();
  if (!IsOpen() || !draw.isFlop || !game || !game->InPlay()) return;
  if (byPerson && game->ComputerMoves()) return;
  const int index = draw.GetIndex(game->testSelectFlopIndex);
  card.node()->SetAsLastSibling();  // the turned card is drawn over its neighbours
  if (card.mAni) card.mAni->OnFlop(index);
  for (auto& c : _mList)
    if (c && c->selectGo) c->selectGo->SetActive(false);
  game->CloseCardViewsLater();
}

void MonopolyLuckView::OnClose() {
  // Taken out and cleared before the call, so the callback may open this view again and store a
  // new closeFun without losing it.
  auto callback = std::move(closeFun);
  closeFun = nullptr;
  node()->SetActive(false);
  if (callback) callback();
}

void MonopolyLuckView::Select(int index) {
  const int n = int(_mList.size());
  if (n == 0) return;
  // Wraps both ways, as % keeps the sign: with five cards, -1 gives (-1 + 5) % 5 = 4.
  selected_ = (index % n + n) % n;
  for (int i = 0; i < n; ++i)
    if (auto* c = _mList[size_t(i)].get(); c && c->selectGo) c->selectGo->SetActive(i == selected_);
}

void MonopolyLuckView::SelectStep(int step) { Select(selected_ + step); }

void MonopolyLuckView::TurnSelected() {
  if (selected_ < int(_mList.size()))
    if (MonopolyCardMg* card = _mList[size_t(selected_)].get()) OnCardClick(*card, true);
}

}  // namespace Monopoly
