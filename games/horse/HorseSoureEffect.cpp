#include "games/horse/HorseSoureEffect.h"

#include "engine/anim/Animator.h"
#include "engine/scene/Node.h"

namespace HorseRacing {

void HorseSoureEffect::Awake() {
  auto* animator = node()->GetComponent<eng::Animator>();
  if (!animator) return;
  // The animator lives on this node, so the subscription goes with it.
  animator->onEvent.Add([this](const std::string& e) {
    if (e == "end") node()->SetActive(false);
  });
}

}  // namespace HorseRacing
