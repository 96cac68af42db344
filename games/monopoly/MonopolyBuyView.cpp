/*
 * Shows the price of a square and runs the caller's continuations for the answer given. Init
 * stores them and opens the prompt; OnBuy runs success and OnCancel runs fail, each followed by
 * complete. Clicks and direct calls take the same path.
 */
#include "games/monopoly/MonopolyBuyView.h"

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/monopoly/MonopolyGameMg.h"
#include "games/monopoly/MonopolyPictures.h"

namespace Monopoly {

void MonopolyBuyView::Awake() {
  if (buyGo) buyId_ = buyGo->onClick.Add([this] { OnBuy(); });
  if (cancelGo) cancelId_ = cancelGo->onClick.Add([this] { OnCancel(); });
}

void MonopolyBuyView::OnDestroy() {
  if (buyGo) buyGo->onClick.Remove(buyId_);
  if (cancelGo) cancelGo->onClick.Remove(cancelId_);
}

bool MonopolyBuyView::IsOpen() const { return node()->activeSelf(); }

void MonopolyBuyView::Init(int price, BaseCallback callback) {
  closeViewFun = std::move(callback);
  if (priceTxt) priceTxt->SetText("$" + std::to_string(price));
  node()->SetActive(true);
  if (game) game->FaceMover(node());
}

void MonopolyBuyView::ShowSquare(EMonopolyItemType type, const std::string& name) {
  if (nameTxt) nameTxt->SetText(name);
  if (iconImg) iconImg->SetPicture(Pictures::SquareIcon(type));
}

BaseCallback MonopolyBuyView::Close() {
  BaseCallback callback = std::move(closeViewFun);
  // A moved-from std::function may still hold something, so the members are emptied explicitly.
  closeViewFun = {};
  node()->SetActive(false);
  return callback;
}

void MonopolyBuyView::OnBuy() {
  if (!IsOpen()) return;
  // The prompt is closed before anything runs, so a continuation may open it again without the new
  // opening being hidden or its callbacks lost.
  BaseCallback callback = Close();
  if (callback.success) callback.success();
  if (callback.complete) callback.complete();
}

void MonopolyBuyView::OnCancel() {
  if (!IsOpen()) return;
  BaseCallback callback = Close();
  if (callback.fail) callback.fail();
  if (callback.complete) callback.complete();
}

}  // namespace Monopoly
