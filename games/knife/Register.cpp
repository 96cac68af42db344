#include "games/knife/Register.h"

#include "games/knife/KnifeTemplate.h"

namespace KnifeGame {

void Register(eng::Resources& resources) { RegisterTemplate(resources); }

}  // namespace KnifeGame
