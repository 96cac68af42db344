/*
 * Listens to the animator on its own node and switches that node off when AniEnd arrives.
 */
#include "games/monopoly/MonopolyEffectAniMg.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/scene/Node.h"

namespace Monopoly {

void MonopolyEffectAniMg::Awake() {
  // Without an animator nothing is hooked up.
  if (auto* anim = node()->GetComponent<eng::Animator>())
    anim->onEvent.Add([this](const std::string& e) {
      if (e == "AniEnd") AniEnd();
    });
}

void MonopolyEffectAniMg::AniEnd() { node()->SetActive(false); }

}  // namespace Monopoly
