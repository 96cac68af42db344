/*
 * Runs one linear tween from 0 to 1 and bends it through two separate eases, one for scale and one
 * for opacity.
 */
#include "util/TapRipple.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace dp {

void TapRipple::Play(const Look& look) {
  eng::Node* n = node();
  if (!image) image = n->GetComponent<eng::Image>();
  // An unfinished run's completion would otherwise hide or destroy the node during the replay.
  eng::tween::Kill(n);
  n->SetActive(true);
  eng::Ref<eng::Image> img = image;
  auto show = [n, img, look](float t) {
    n->SetLocalScale(eng::Lerp(look.fromScale, look.toScale, eng::Evaluate(look.scaleEase, t)));
    if (img) img->SetAlpha(eng::Lerp(look.fromAlpha, look.toAlpha, eng::Evaluate(look.alphaEase, t)));
  };
  show(0);
  eng::tween::FromTo(n, 0, 1, look.time, show)->SetEase(eng::Ease::Linear).OnComplete([n, hide = look.hideAtEnd] {
    if (hide) n->SetActive(false);
    else n->Destroy();
  });
}

}  // namespace dp
