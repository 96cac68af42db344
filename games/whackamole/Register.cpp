#include "games/whackamole/Register.h"

namespace dp {

void RegisterWhackamoleGame(eng::Resources&) {}

}  // namespace dp
