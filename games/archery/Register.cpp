#include "games/archery/Register.h"

#include "games/archery/ArcheryPictures.h"
#include "games/archery/ArcherySounds.h"
#include "games/archery/ArcheryTemplate.h"

namespace ArcheryGame {

void Register(eng::Resources& resources) {
  Pictures::Register(resources);
  Sounds::Register(resources);
  RegisterTemplate(resources);
}

}  // namespace ArcheryGame
