#include "games/bullfight/TapRipples.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "games/bullfight/BullfightTuning.h"
#include "util/Palette.h"

namespace BullFightGame {

void TapRipples::Show(eng::Vec2 point, bool red) {
  if (rings.empty()) return;
  eng::Node* ring = rings[next_].get();
  next_ = (next_ + 1) % rings.size();
  if (!ring) return;
  auto* image = ring->GetComponent<eng::Image>();
  if (!image) return;
  eng::tween::Kill(ring);
  eng::tween::Kill(image);
  ring->SetActive(true);
  ring->SetPosition(point);
  ring->SetLocalScale(0.3f);
  image->SetColor(red ? dp::Palette::RedLight : dp::Palette::BlueLight);
  const float t = kTuning.rippleTime;
  eng::tween::Scale(ring, 1.f, t)->SetEase(eng::Ease::OutCubic);
  eng::tween::FromTo(image, 0.95f, 0, t, [image](float a) { image->SetAlpha(a); })
      ->OnComplete([ring] { ring->SetActive(false); });
}

}  // namespace BullFightGame
