#include "games/clap/Register.h"

namespace dp {

void RegisterClapHandsGame(eng::Resources&) {}

}  // namespace dp
