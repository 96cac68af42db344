#pragma once
#include <string>
#include <vector>

#include "games/monopoly/MonopolyTypes.h"

namespace eng {
class Random;
}

namespace Monopoly {

/// The board's arithmetic, kept apart from the scene so that every rule reads in one place:
/// prices, tolls, the path of a roll, the computer's purchase and the card texts.
struct MonopolyRules {
  static int BuyPrice(EMonopolyItemType type);
  static int SellPrice(EMonopolyItemType type);
  /// What the visitor pays: half the buy price (rounded toward zero), doubled when the
  /// owner holds the Double buff.
  static int Toll(EMonopolyItemType type, bool ownerDoubles);

  /// The square indices a roll of r walks over from square `from`, the last one included.
  static std::vector<int> Path(int from, int r);
  /// True when the walk goes over the Start square without stopping on it.
  static bool PassesStart(const std::vector<int>& path, int stepIndex);

  /// The computer's purchase: always during its first rolls, afterwards only when it holds
  /// more than maxCoin and the draw comes up. The draw is made only when it is needed.
  static bool AiBuys(int diceNum, int coins, int maxCoin, float gain, eng::Random& random);

  /// A fixed choice for tests: the value when it names a card or a die face (0 to 5), else -1.
  static int TestIndex(int hook);

  /// The six texts of a deck: the language's list when it holds all six, the built-in
  /// English ones otherwise; an empty entry takes the built-in text.
  static std::vector<std::string> CardTexts(EFlopType deck, const std::vector<std::string>* language);
  static const std::vector<std::string>& BuiltInTexts(EFlopType deck);
};

}  // namespace Monopoly
