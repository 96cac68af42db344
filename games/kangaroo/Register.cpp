#include "games/kangaroo/Register.h"

#include "games/kangaroo/KangarooTemplate.h"

namespace KanGarooGame {

void Register(eng::Resources& r) { RegisterTemplate(r); }

}  // namespace KanGarooGame
