#include "games/countfish/Register.h"

namespace dp {

void RegisterCountFishGame(eng::Resources&) {}

}  // namespace dp
