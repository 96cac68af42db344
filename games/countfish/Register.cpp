#include "games/countfish/Register.h"

#include "games/countfish/CountFishArt.h"
#include "games/countfish/CountFishSounds.h"
#include "games/countfish/CountFishTemplate.h"

namespace dp {

void RegisterCountFishGame(eng::Resources& resources) {
  CountFish::Art::Register(resources);
  CountFish::Sounds::Register(resources);
  CountFish::RegisterTemplates(resources);
}

}  // namespace dp
