#include "games/skyscraper/Register.h"

#include "games/skyscraper/SkyscraperTemplate.h"

namespace SkyscraperGame {

void Register(eng::Resources& r) { RegisterSkyscraper(r); }

}  // namespace SkyscraperGame
