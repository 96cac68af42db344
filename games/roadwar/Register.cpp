#include "games/roadwar/Register.h"

#include "games/roadwar/RoadWarPictures.h"
#include "games/roadwar/RoadWarSounds.h"
#include "games/roadwar/RoadWarTemplate.h"

namespace RoadWarGame {

void Register(eng::Resources& r) {
  Pictures::Register(r);
  Sounds::Register(r);
  RegisterTemplate(r);
}

}  // namespace RoadWarGame
