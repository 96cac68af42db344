#include "games/shoot/Ball.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "games/shoot/ShootTemplate.h"
#include "util/GameEvent.h"
#include "util/Sides.h"

namespace ShootGame {

bool Ball::Spend() {
  if (spent) return false;
  spent = true;
  node()->Destroy();
  return true;
}

void Ball::FixedUpdate() {
  if (spent) return;
  eng::Node* n = node();
  const eng::Vec2 along = n->WorldMatrix().ApplyVector(dir).Normalized();
  const eng::Vec2 p = n->position() + along * (volecity * eng::Engine::Get().time().fixedDeltaTime());
  n->SetPosition(p);
  // The walls catch every shot; one that somehow left the screen is gone all the same.
  const eng::Vec2 canvas = eng::Engine::CanvasSize();
  if (p.x < -200 || p.x > canvas.x + 200 || p.y < -200 || p.y > canvas.y + 200) {
    spent = true;
    n->Destroy();
    dp::GameEvent(kGameName, "shot_lost", dp::Sides::Name(isRed));
  }
}

}  // namespace ShootGame
