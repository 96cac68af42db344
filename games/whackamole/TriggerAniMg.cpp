/*
 * One tween on the node drives size and opacity together, and its end hides or destroys the node
 * by the pooling flag.
 */
#include "games/whackamole/TriggerAniMg.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "games/whackamole/WhackamoleTuning.h"

namespace WhackamoleGame {

void TriggerAniMg::Init(float time, bool pooling) {
  eng::Node* n = node();
  eng::tween::Kill(n);
  n->SetActive(true);
  const float alpha = eng::Engine::Get().random().RangeFloat(kTuning.RippleAlpha.min, kTuning.RippleAlpha.max);
  eng::Image* img = image.get();
  auto grow = [n, img, alpha](float t) {
    n->SetLocalScale(t);
    if (img) img->SetAlpha(alpha * t);
  };
  // Sets the start state at once, since a reused ripple still has its full size from last time.
  grow(0);
  eng::tween::FromTo(n, 0, 1, time, grow)->OnComplete([n, pooling] {
    if (pooling) n->SetActive(false);
    else n->Destroy();
  });
}

}  // namespace WhackamoleGame
