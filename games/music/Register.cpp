#include "games/music/Register.h"

#include "games/music/MusicPictures.h"
#include "games/music/MusicSounds.h"
#include "games/music/MusicTemplate.h"

namespace MusicGame {

void Register(eng::Resources& r) {
  Pictures::Register(r);
  Sounds::Register(r);
  RegisterTemplate(r);
}

}  // namespace MusicGame
