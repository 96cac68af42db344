#include "games/shoot/Ball.h"

#include "engine/Engine.h"
#include "engine/base/Trace.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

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
  if (p.x < -200 || p.x > eng::Scene::kCanvasWidth + 200 || p.y < -200 || p.y > eng::Scene::kCanvasHeight + 200) {
    spent = true;
    n->Destroy();
    eng::Trace::Emit("game_event", {{"game", "ShootGame"}, {"name", "shot_lost"}, {"value", isRed ? "red" : "blue"}});
  }
}

}  // namespace ShootGame
