#pragma once
#include "context/PureSingleton.h"

namespace Monopoly {

/// The card draw shared by the two card views: whether a card may still be turned and which
/// card came up. Cleared when the board game is removed, so no draw outlives its game.
class MonopolyFlopMg : public dp::PureSingleton<MonopolyFlopMg> {
 public:
  bool isFlop = false;
  int flopIndex = 0;

  /// A new draw: no card turned yet.
  void Refresh();
  /// Turns the card: draws its index 0 to 5 (testIndex instead when it names a card) and
  /// closes the draw.
  int GetIndex(int testIndex);
  /// No draw open (the game has gone).
  void Clear();
};

}  // namespace Monopoly
