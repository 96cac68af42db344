/*
 * Keeps a bounded list of seen deal positions and picks the computer's next card from it. Choose
 * looks for a partner to the open card or, with none open, for a known pair; when that card cannot
 * be turned it takes a random one.
 */
#include "games/flop/FlopAiMemory.h"

#include <algorithm>

#include "engine/random/Random.h"

namespace FlopGame {
namespace {
bool Turnable(const std::vector<IFlopCardInfo>& table, int i) {
  return i >= 0 && i < int(table.size()) && table[size_t(i)].onTable && table[size_t(i)].state == EFlopCardState::Idle;
}
}  // namespace

void FlopAiMemory::AiRecordFlopCard(int index) {
  if (std::find(cards_.begin(), cards_.end(), index) != cards_.end()) return;
  cards_.push_back(index);
  // With a limit of 4, the fifth card pushes out two and leaves three. With a limit of 0 a card is
  // dropped as soon as it is added.
  if (int(cards_.size()) > limit_) cards_.erase(cards_.begin(), cards_.begin() + std::min<size_t>(2, cards_.size()));
}

int FlopAiMemory::Choose(const std::vector<IFlopCardInfo>& table, int open, eng::Random& random) const {
  int pick = -1;
  if (open >= 0) pick = MatchFor(table, open);
  else if (cards_.size() >= 2) pick = FirstKnownPair(table);
  else return -1;
  // A pick of -1 fails Turnable too, so finding no match also leads to a random card.
  return Turnable(table, pick) ? pick : RandomFlop(table, random);
}

int FlopAiMemory::MatchFor(const std::vector<IFlopCardInfo>& table, int open) const {
  if (open >= int(table.size())) return -1;
  for (int i : cards_)
    if (i != open && i < int(table.size()) && table[size_t(i)].type == table[size_t(open)].type) return i;
  return -1;
}

// Only the first type seen twice counts, even when its pair has already left the table.
int FlopAiMemory::FirstKnownPair(const std::vector<IFlopCardInfo>& table) const {
  std::vector<EFlopCardType> order;
  std::vector<int> seen(kCardTypeCount, 0);
  for (int i : cards_) {
    if (i >= int(table.size())) continue;
    auto t = table[size_t(i)].type;
    // Positions are stored once, so a count of 2 means two different cards.
    if (seen[size_t(t)]++ == 0) order.push_back(t);
  }
  for (auto t : order) {
    if (seen[size_t(t)] < 2) continue;
    for (int i = 0; i < int(table.size()); ++i)
      if (table[size_t(i)].type == t) return i;
  }
  return -1;
}

int FlopAiMemory::RandomFlop(const std::vector<IFlopCardInfo>& table, eng::Random& random) {
  std::vector<int> idle;
  for (int i = 0; i < int(table.size()); ++i)
    if (Turnable(table, i)) idle.push_back(i);
  if (idle.empty()) return -1;
  return idle[size_t(random.RangeExclusive(0, int(idle.size())))];
}

}  // namespace FlopGame
