/*
 * Awake finds the particle system and puts it in manual mode; Update then advances it by the
 * unscaled frame time.
 */
#include "util/PartToUI.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/ParticleSystem.h"

namespace dp {

void PartToUI::Awake() {
  particles = node()->GetComponent<eng::ParticleSystem>();
  if (!particles) {
    SetEnabled(false);
    return;
  }
  particles->settings.manualSimulation = true;
}

void PartToUI::Update() {
  if (particles) particles->Simulate(eng::Engine::Get().time().unscaledDeltaTime());
}

}  // namespace dp
