/*
 * Gathers the game's pictures, clips and template into one registration call, and describes its
 * movement keys, the same for both sides.
 */
#include "games/brushwar/Register.h"

#include "core/KeyHelp.h"
#include "games/brushwar/BrushWarPictures.h"
#include "games/brushwar/BrushWarSounds.h"
#include "games/brushwar/BrushWarTemplate.h"

namespace BrushWarGame {

void Register(eng::Resources& r) {
  Pictures::Register(r);
  Sounds::Register(r);
  RegisterTemplate(r);
}

dp::GameKeyHelp Keys() {
  return dp::SameKeysBothSides("BrushWarGame", {{{"up left down right"}, dp::KeyDoes::Move}});
}

}  // namespace BrushWarGame
