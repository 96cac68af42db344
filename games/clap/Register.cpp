#include "games/clap/Register.h"

#include "engine/assets/Resources.h"
#include "games/clap/ClapHandsClips.h"
#include "games/clap/ClapHandsPictures.h"
#include "games/clap/ClapHandsTemplate.h"

namespace dp {

void RegisterClapHandsGame(eng::Resources& r) {
  ClapHandsGame::Pictures::Register(r);
  ClapHandsGame::Clips::Register(r);
  r.RegisterTemplate("GamePrefabs/ClapHandsGame", ClapHandsGame::BuildClapHands);
}

}  // namespace dp
