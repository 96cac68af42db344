#include "games/archery/Register.h"

#include "games/archery/ArcheryTemplate.h"

namespace dp {

void RegisterArcheryGame(eng::Resources& resources) { ArcheryGame::RegisterTemplate(resources); }

}  // namespace dp
