/*
 * Spins the star by elapsed time, so its pace doesn't depend on the frame rate: a frame of 1/60
 * second turns it 10 degrees.
 */
#include "games/ninja/NinjaObstacleDartMg.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "games/ninja/NinjaEscapeTuning.h"
#include "games/ninja/NinjaScnenMg.h"

namespace NinjaEscapeGame {

void NinjaObstacleDartMg::Update() {
  if (!scroller || !scroller->IsPlaying()) return;
  node()->SetLocalRotation(node()->localRotation() - kTuning.rotationSpeed * eng::Engine::Get().time().deltaTime());
}

}  // namespace NinjaEscapeGame
