#include "games/archery/TargetItem.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "games/archery/ArcheryTemplate.h"
#include "games/archery/Arrow.h"
#include "games/archery/DisEffects.h"
#include "games/archery/ArcherySounds.h"
#include "util/GameEvent.h"
#include "util/Sides.h"

namespace ArcheryGame {

void TargetItem::OnTriggerEnter(eng::Collider& other) {
  // Two arrows may cross it in one step: the first one hides it and the second finds it gone.
  if (!node()->activeSelf()) return;
  const Arrow* arrow = other.node() ? other.node()->GetComponent<Arrow>() : nullptr;
  if (!arrow || !arrow->IsShot) return;
  node()->SetActive(false);
  dp::GameEvent(kGameName, "target_down", dp::Sides::Name(arrow->RedIs()), {{"index", Index}});
  DisEffects::CallEffect(node()->position(), arrow->RedIs());
  Sounds::PlayDis();
  if (OnTarget) OnTarget(Index, arrow->RedIs());
}

}  // namespace ArcheryGame
