#include "games/knife/Register.h"

namespace dp {

void RegisterKnifeGame(eng::Resources&) {}

}  // namespace dp
