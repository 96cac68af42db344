/*
 * Passes a trigger entry on as onEventTouch only when the entering node carries a Ball.
 */
#include "games/bouncyball/Def.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "games/bouncyball/Ball.h"

namespace BouncyBallGame {

void Def::OnTriggerEnter(eng::Collider& other) {
  if (other.node()->GetComponent<Ball>()) onEventTouch();
}

}  // namespace BouncyBallGame
