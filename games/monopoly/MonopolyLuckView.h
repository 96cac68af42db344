#pragma once
#include <functional>
#include <vector>

#include "engine/base/Object.h"
#include "engine/scene/Component.h"
#include "games/monopoly/MonopolyTypes.h"

namespace Monopoly {

class MonopolyCardMg;
class MonopolyGameMg;

/// A card view: the face-down cards of one deck, of which the mover turns one. The view
/// closes (with the other deck's) 2.5 s after the tap and then runs what the turn does next.
class MonopolyLuckView : public eng::Component {
 public:
  EFlopType flopType = EFlopType::Luck;
  std::vector<eng::Ref<MonopolyCardMg>> _mList;
  std::function<void()> closeFun;
  eng::Ref<MonopolyGameMg> game;

  /// Shows the cards face down and starts a draw; the computer turns a card at once.
  void OnOpen(std::function<void()> callback);
  /// Hides the view and runs its stored callback once.
  void OnClose();
  /// A card was tapped: by a person (accepted on red's turn or between two people) or by
  /// the computer.
  void OnCardClick(MonopolyCardMg& card, bool byPerson);
  bool IsOpen() const;
  /// At a keyboard: moves the mark to a neighbouring card, and turns the marked card.
  void SelectStep(int step);
  void TurnSelected();

 private:
  void Select(int index);
  int selected_ = 0;
};

}  // namespace Monopoly
