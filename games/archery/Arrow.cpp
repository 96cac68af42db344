/*
 * Moves a released arrow on the fixed steps. Shoot stamps the release time that FixedUpdate
 * measures lifeTime against, and IsDes, set before the node is destroyed, keeps either ending from
 * running twice.
 */
#include "games/archery/Arrow.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "games/archery/ArcheryTemplate.h"
#include "util/GameEvent.h"
#include "util/Sides.h"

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
  dp::GameEvent(kGameName, "arrow_shot", dp::Sides::Name(isRed));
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
  // Normalising drops any scale inherited from the parents, so the step length depends on
  // MoveSpeed and the step time alone.
  const eng::Vec2 up = n->WorldMatrix().ApplyVector({0, 1}).Normalized();
  n->SetPosition(n->position() + up * (MoveSpeed * time.fixedDeltaTime()));
}

}  // namespace ArcheryGame
