#include "games/knife/Register.h"

#include "games/knife/KnifeTemplate.h"

namespace dp {

void RegisterKnifeGame(eng::Resources& resources) { KnifeGame::RegisterTemplate(resources); }

}  // namespace dp
