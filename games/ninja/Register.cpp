#include "games/ninja/Register.h"

#include "games/ninja/NinjaEscapePictures.h"
#include "games/ninja/NinjaEscapeSounds.h"
#include "games/ninja/NinjaEscapeTemplate.h"

namespace NinjaEscapeGame {

void Register(eng::Resources& r) {
  Pictures::Register(r);
  Sounds::Register(r);
  RegisterTemplate(r);
}

}  // namespace NinjaEscapeGame
