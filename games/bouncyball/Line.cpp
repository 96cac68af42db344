/*
 * Answers contact with a running ball by restarting the rail's glow and playing its twang.
 */
#include "games/bouncyball/Line.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "games/bouncyball/Ball.h"
#include "games/bouncyball/Sounds.h"
#include "util/tween/TweenAni.h"

namespace BouncyBallGame {

void Line::OnTriggerEnter(eng::Collider& other) {
  auto* ball = other.node()->GetComponent<Ball>();
  if (!ball || !ball->run) return;
  // The glow restarts from dark even if the last flash is still fading.
  if (target) target->SetAlpha(0);
  if (lightLine) lightLine->Play();
  Sounds::Play(node(), Sounds::Clip::Elasto1);
}

}  // namespace BouncyBallGame
