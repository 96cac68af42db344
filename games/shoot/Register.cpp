#include "games/shoot/Register.h"

#include "games/shoot/ShootPictures.h"
#include "games/shoot/ShootSounds.h"
#include "games/shoot/ShootTemplate.h"

namespace ShootGame {

void Register(eng::Resources& resources) {
  Pictures::Register(resources);
  Sounds::Register(resources);
  RegisterTemplate(resources);
}

}  // namespace ShootGame
