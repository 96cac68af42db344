/*
 * Hands a treasure to the first claw that asks and refuses every later claim.
 */
#include "games/miner/StoneMg.h"

#include "engine/physics/Collider.h"

namespace SuperMinersGame {

bool StoneMg::Claim(ClampMg* claw) {
  if (claimed_ || !claw || IsDestroying()) return false;
  claimed_ = true;
  if (box2d) box2d->SetEnabled(false);
  return true;
}

}  // namespace SuperMinersGame
