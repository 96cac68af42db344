#include "games/catchanimals/Register.h"

#include "games/catchanimals/CatchAnimalsPictures.h"
#include "games/catchanimals/CatchAnimalsSounds.h"
#include "games/catchanimals/CatchAnimalsTemplate.h"

namespace CatchAnimalsGame {

void Register(eng::Resources& r) {
  Pictures::Register(r);
  Sounds::Register(r);
  RegisterTemplate(r);
}

}  // namespace CatchAnimalsGame
