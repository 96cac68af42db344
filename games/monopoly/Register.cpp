#include "games/monopoly/Register.h"

#include "games/monopoly/MonopolyTemplate.h"

namespace dp {

void RegisterMonopolyGame(eng::Resources& resources) { Monopoly::RegisterMonopolyTemplate(resources); }

}  // namespace dp
