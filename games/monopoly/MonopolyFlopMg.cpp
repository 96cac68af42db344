/*
 * Holds the one shared draw: Refresh opens it, GetIndex closes it with a card.
 */
#include "games/monopoly/MonopolyFlopMg.h"

#include "engine/Engine.h"
#include "games/monopoly/MonopolyRules.h"
#include "games/monopoly/MonopolyTypes.h"

namespace Monopoly {

void MonopolyFlopMg::Refresh() {
  flopIndex = 0;
  isFlop = true;
}

int MonopolyFlopMg::GetIndex(int testIndex) {
  isFlop = false;
  flopIndex = eng::Engine::Get().random().RangeInclusive(0, kDeckSize - 1);
  // The random draw is made even when a test index replaces it.
  if (MonopolyRules::TestIndex(testIndex) >= 0) flopIndex = testIndex;
  return flopIndex;
}

void MonopolyFlopMg::Clear() {
  isFlop = false;
  flopIndex = 0;
}

}  // namespace Monopoly
