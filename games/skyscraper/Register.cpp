#include "games/skyscraper/Register.h"

namespace dp {

void RegisterSkyscraperGame(eng::Resources&) {}

}  // namespace dp
