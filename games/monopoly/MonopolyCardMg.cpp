/*
 * Forwards a card's tap to the view that holds it.
 */
#include "games/monopoly/MonopolyCardMg.h"

#include "games/monopoly/MonopolyLuckView.h"

namespace Monopoly {

void MonopolyCardMg::OnClick() {
  if (view) view->OnCardClick(*this, true);
}

}  // namespace Monopoly
