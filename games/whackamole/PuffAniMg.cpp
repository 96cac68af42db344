/*
 * Swells an image from 0.6 to 1.15 of its size while it fades, with one tween on its node that
 * hides the node at the end.
 */
#include "games/whackamole/PuffAniMg.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace WhackamoleGame {

void PuffAniMg::Play(float seconds) {
  eng::Node* n = node();
  // A puff still running would otherwise hide the new one early.
  eng::tween::Kill(n);
  n->SetActive(true);
  eng::Image* img = image.get();
  auto show = [n, img](float t) {
    n->SetLocalScale(0.6f + 0.55f * t);
    if (img) img->SetAlpha(1 - t * t);
  };
  show(0);
  eng::tween::FromTo(n, 0, 1, seconds, show)->SetEase(eng::Ease::OutQuad).OnComplete([n] { n->SetActive(false); });
}

void PuffAniMg::Stop() {
  eng::tween::Kill(node());
  node()->SetActive(false);
}

}  // namespace WhackamoleGame
