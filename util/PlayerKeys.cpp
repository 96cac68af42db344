/*
 * Reads the engine's keyboard state through the key table of the side asked for.
 */
#include "util/PlayerKeys.h"

#include "engine/Engine.h"

namespace dp::PlayerKeys {

bool ActionDown(bool red) { return eng::Engine::Get().input().GetKeyDown(For(red).action); }

bool ActionHeld(bool red) { return eng::Engine::Get().input().GetKey(For(red).action); }

Direction Arrows(bool red) {
  const auto& in = eng::Engine::Get().input();
  const SideKeys& k = For(red);
  // Opposite keys cancel out: right and left held together give 1 - 1 = 0.
  return {int(in.GetKey(k.right)) - int(in.GetKey(k.left)), int(in.GetKey(k.up)) - int(in.GetKey(k.down))};
}

}  // namespace dp::PlayerKeys
