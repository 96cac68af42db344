/*
 * Plays the trap's "Close" state at the first touch by a ninja's body; closed_ is never reset
 * here, so later touches change nothing.
 */
#include "games/ninja/NinjaObstacleThornMg.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"

namespace NinjaEscapeGame {

void NinjaObstacleThornMg::OnTriggerEnter(eng::Collider& other) {
  if (closed_ || !other.node() || other.node()->name().find("RoleBox") == std::string::npos) return;
  closed_ = true;
  if (animator) animator->Play("Close");
}

}  // namespace NinjaEscapeGame
