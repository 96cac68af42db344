/*
 * Holds the game's arithmetic and choices apart from the scene: prices, tolls, paths, the
 * computer's buying and the card texts. Results depend on the arguments and kTuning, and
 * randomness comes from the caller's generator.
 */
#include "games/monopoly/MonopolyRules.h"

#include "engine/random/Random.h"
#include "games/monopoly/MonopolyTuning.h"

namespace Monopoly {
namespace {
// Types 1 to 4 index the tables at type - 1; every other type takes the table's default.
int FromTable(EMonopolyItemType type, const std::array<int, 4>& table, int other) {
  const int i = int(type) - 1;
  return i >= 0 && i < int(table.size()) ? table[size_t(i)] : other;
}
}  // namespace

int MonopolyRules::BuyPrice(EMonopolyItemType type) {
  return FromTable(type, kTuning.BuyPrices, kTuning.BuyPriceOther);
}

int MonopolyRules::SellPrice(EMonopolyItemType type) {
  return FromTable(type, kTuning.SellPrices, kTuning.SellPriceOther);
}

// Doubling comes before the halving, so nothing is rounded away: a price of 25 gives a toll of 12,
// or 25 when doubled.
int MonopolyRules::Toll(EMonopolyItemType type, bool ownerDoubles) {
  const int t = BuyPrice(type) * (ownerDoubles ? 2 : 1);
  return t / 2;
}

// Excludes the square being left and wraps at the board's end: on 20 squares, 3 from 18 gives 19,
// 0, 1.
std::vector<int> MonopolyRules::Path(int from, int r) {
  std::vector<int> path;
  for (int k = 1; k <= r; ++k) path.push_back((from + k) % kTuning.BoardSize);
  return path;
}

// The last step does not count, so landing on Start is not passing it.
bool MonopolyRules::PassesStart(const std::vector<int>& path, int stepIndex) {
  return stepIndex + 1 < int(path.size()) && path[size_t(stepIndex)] == kTuning.StartIndex;
}

// Early rolls buy without drawing a random number. The caller has already checked that the price
// can be paid.
bool MonopolyRules::AiBuys(int diceNum, int coins, int maxCoin, float gain, eng::Random& random) {
  if (diceNum < kTuning.AiSureRolls) return true;
  return coins > maxCoin && random.Value01() < gain;
}

int MonopolyRules::TestIndex(int hook) { return hook >= 0 && hook < kDeckSize ? hook : -1; }

// The order must match the card indices that MonopolyRoleMg acts on.
const std::vector<std::string>& MonopolyRules::BuiltInTexts(EFlopType deck) {
  static const std::vector<std::string> luck = {"Get 20 coins immediately",
                                                "Go to jail immediately",
                                                "Go back to the starting point",
                                                "Lose 20 coins immediately",
                                                "No tolls required for the next turn to your opponent's territory.",
                                                "Go to the airport immediately"};
  static const std::vector<std::string> chance = {"Immediately get 40 coins, randomly lose one property",
                                                  "roll the dice again immediately",
                                                  "immediately get 5 coins",
                                                  "immediately get 20 coins",
                                                  "immediately get 40 coins",
                                                  "next turn get double tolls"};
  return deck == EFlopType::Luck ? luck : chance;
}

std::vector<std::string> MonopolyRules::CardTexts(EFlopType deck, const std::vector<std::string>* language) {
  std::vector<std::string> texts = BuiltInTexts(deck);
  // A list that is too short is ignored as a whole, while a single empty entry keeps only its own
  // built-in text.
  if (!language || language->size() < texts.size()) return texts;
  for (size_t i = 0; i < texts.size(); ++i)
    if (!(*language)[i].empty()) texts[i] = (*language)[i];
  return texts;
}

}  // namespace Monopoly
