/*
 * Spends a shot that reaches the wall and asks the running game for a burst of the wall's colour
 * there.
 */
#include "games/shoot/ShootWall.h"

#include "core/RunningGame.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "games/shoot/Ball.h"
#include "games/shoot/ShootGameMg.h"

namespace ShootGame {

void ShootWall::OnTriggerEnter(eng::Collider& other) {
  Ball* ball = other.node() ? other.node()->GetComponent<Ball>() : nullptr;
  if (!ball) return;
  // The position is taken while the shot is still unspent.
  const eng::Vec2 at = ball->node()->position();
  if (!ball->Spend()) return;
  if (ShootGameMg* game = dp::RunningGame<ShootGameMg>()) game->GetDelta(isRed, node(), at);
}

}  // namespace ShootGame
