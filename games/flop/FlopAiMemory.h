#pragma once
#include <vector>

#include "games/flop/FlopTypes.h"

namespace eng {
class Random;
}

namespace FlopGame {

/// The computer's memory of the cards it has seen and how it picks the next card to turn.
/// Cards are remembered by deal position, so a card that has left the table stays a valid
/// entry until it is forgotten.
class FlopAiMemory {
 public:
  explicit FlopAiMemory(int limit = 0) : limit_(limit) {}

  /// Remembers the card at that deal position once; past the limit the two oldest go.
  void AiRecordFlopCard(int index);
  /// The cards remembered, oldest first.
  const std::vector<int>& aiFlopCardList() const { return cards_; }

  /// The deal position to turn next, or -1 to do nothing. `open` is the card already turned
  /// this turn (-1 when none). A chosen card that cannot be turned now (gone, or still turning)
  /// gives way to a random face-down one.
  int Choose(const std::vector<IFlopCardInfo>& table, int open, eng::Random& random) const;

  /// A uniformly random face-down card, or -1 when there is none.
  static int RandomFlop(const std::vector<IFlopCardInfo>& table, eng::Random& random);

 private:
  int MatchFor(const std::vector<IFlopCardInfo>& table, int open) const;
  int FirstKnownPair(const std::vector<IFlopCardInfo>& table) const;

  int limit_;
  std::vector<int> cards_;
};

}  // namespace FlopGame
