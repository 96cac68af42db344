/*
 * Shows one track mark, fades it to transparent and deactivates its node, which is also how Free
 * recognises a mark that can be reused.
 */
#include "games/tank/FootPrintMg.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace TankGame {

bool FootPrintMg::Free() const { return !node()->activeSelf(); }

void FootPrintMg::Init(eng::Vec2 point, float time, float deg) {
  eng::Node* n = node();
  // A fade left from an earlier Init would otherwise hide this mark too soon.
  eng::tween::Kill(n);
  n->SetActive(true);
  n->SetLocalPosition(point);
  n->SetLocalRotation(deg);
  eng::Image* img = image.get();
  if (img) img->SetAlpha(1);
  eng::tween::FromTo(n, 1, 0, time, [img](float a) {
    if (img) img->SetAlpha(a);
  })->OnComplete([n] { n->SetActive(false); });
}

}  // namespace TankGame
