#include "games/monopoly/Register.h"

#include "games/monopoly/MonopolyPictures.h"
#include "games/monopoly/MonopolySounds.h"
#include "games/monopoly/MonopolyTemplate.h"

namespace Monopoly {

void Register(eng::Resources& r) {
  Pictures::Register(r);
  Sounds::Register(r);
  RegisterTemplate(r);
}

}  // namespace Monopoly
