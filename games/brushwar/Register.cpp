#include "games/brushwar/Register.h"

#include "games/brushwar/BrushWarPictures.h"
#include "games/brushwar/BrushWarSounds.h"
#include "games/brushwar/BrushWarTemplate.h"

namespace BrushWarGame {

void Register(eng::Resources& r) {
  Pictures::Register(r);
  Sounds::Register(r);
  RegisterTemplate(r);
}

}  // namespace BrushWarGame
