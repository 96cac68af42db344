/*
 * Plays a one-shot pop at a point: one tween from 0 to 1 drives scale and opacity together, and
 * its end destroys the node.
 */
#include "games/tank/TriggerAniMg.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "games/tank/TankTuning.h"

namespace TankGame {

void TriggerAniMg::Init(float time, eng::Vec2 point) {
  eng::Node* n = node();
  n->SetLocalPosition(point);
  n->SetLocalRotation(eng::Engine::Get().random().RangeFloat(0, 360));
  const float alpha = eng::Engine::Get().random().RangeFloat(kTuning.triggerAlphaMin, kTuning.triggerAlphaMax);
  eng::Image* img = image.get();
  // With alpha 0.7, t = 0.5 gives opacity 0.85; OutBack overshoots 1, briefly exceeding full size.
  auto pop = [n, img, alpha](float t) {
    n->SetLocalScale(t);
    if (img) img->SetAlpha(1 + (alpha - 1) * t);
  };
  pop(0);
  eng::tween::FromTo(n, 0, 1, time, pop)->SetEase(eng::Ease::OutBack).OnComplete([n] { n->Destroy(); });
}

}  // namespace TankGame
