#include "games/skyscraper/Register.h"

#include "games/skyscraper/SkyscraperTemplate.h"

namespace dp {

void RegisterSkyscraperGame(eng::Resources& r) { SkyscraperGame::RegisterSkyscraper(r); }

}  // namespace dp
