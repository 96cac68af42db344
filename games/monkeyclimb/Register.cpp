#include "games/monkeyclimb/Register.h"

#include "games/monkeyclimb/MonkeyJumpingPictures.h"
#include "games/monkeyclimb/MonkeyJumpingSounds.h"
#include "games/monkeyclimb/MonkeyJumpingTemplate.h"

namespace MonkeyJumping {

void Register(eng::Resources& r) {
  Pictures::Register(r);
  Sounds::Register(r);
  RegisterTemplate(r);
}

}  // namespace MonkeyJumping
