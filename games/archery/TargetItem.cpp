#include "games/archery/TargetItem.h"

#include "engine/base/Trace.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "games/archery/Arrow.h"
#include "games/archery/DisEffects.h"
#include "games/archery/Sounds.h"

namespace ArcheryGame {

void TargetItem::OnTriggerEnter(eng::Collider& other) {
  // Two arrows may cross it in one step: the first one hides it and the second finds it gone.
  if (!node()->activeSelf()) return;
  const Arrow* arrow = other.node() ? other.node()->GetComponent<Arrow>() : nullptr;
  if (!arrow || !arrow->IsShot) return;
  node()->SetActive(false);
  eng::Trace::Emit("game_event", {{"game", "ArcheryGame"}, {"name", "target_down"},
                                  {"value", arrow->RedIs() ? "red" : "blue"}, {"index", Index}});
  DisEffects::CallEffect(node()->position(), arrow->RedIs());
  Sounds::PlayDis();
  if (OnTarget) OnTarget(Index, arrow->RedIs());
}

}  // namespace ArcheryGame
