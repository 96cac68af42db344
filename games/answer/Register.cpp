#include "games/answer/Register.h"

namespace dp {

void RegisterAnswerGame(eng::Resources&) {}

}  // namespace dp
