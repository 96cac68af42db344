#include "games/archery/Arrow.h"

#include "engine/Engine.h"
#include "engine/base/Trace.h"
#include "engine/scene/Node.h"

namespace ArcheryGame {

void Arrow::Initialize() {
  IsShot = false;
  IsDes = false;
  node()->SetActive(true);
}

void Arrow::Shoot() {
  ShootTime = eng::Engine::Get().time().time();
  if (ShootNode) node()->SetParent(ShootNode.get(), true);
  IsShot = true;
  eng::Trace::Emit("game_event", {{"game", "ArcheryGame"}, {"name", "arrow_shot"}, {"value", isRed ? "red" : "blue"}});
}

void Arrow::DesArrow() {
  if (IsDes) return;
  IsDes = true;
  node()->Destroy();
}

void Arrow::FixedUpdate() {
  if (!IsShot || IsDes) return;
  const auto& time = eng::Engine::Get().time();
  if (time.time() - ShootTime > double(lifeTime)) {
    IsDes = true;
    node()->Destroy();
    OnArrowDes();
    return;
  }
  eng::Node* n = node();
  const eng::Vec2 up = n->WorldMatrix().ApplyVector({0, 1}).Normalized();
  n->SetPosition(n->position() + up * (MoveSpeed * time.fixedDeltaTime()));
}

}  // namespace ArcheryGame
