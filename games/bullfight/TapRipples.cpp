/*
 * Shows a spreading ring in the tapping side's colour by taking the rings in turn, so nothing has
 * to track which are free.
 */
#include "games/bullfight/TapRipples.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "games/bullfight/BullfightTuning.h"
#include "util/Palette.h"
#include "util/TapRipple.h"

namespace BullFightGame {

void TapRipples::Show(eng::Vec2 point, bool red) {
  if (rings.empty()) return;
  eng::Node* ring = rings[next_].get();
  // Moves on before the checks, so a missing or incomplete ring costs one tap its ripple instead
  // of blocking those after it.
  next_ = (next_ + 1) % rings.size();
  if (!ring) return;
  auto* ripple = ring->GetComponent<dp::TapRipple>();
  auto* image = ring->GetComponent<eng::Image>();
  if (!ripple || !image) return;
  ring->SetPosition(point);
  image->SetColor(red ? dp::Palette::RedLight : dp::Palette::BlueLight);
  ripple->Play({.time = kTuning.rippleTime,
                .fromScale = 0.3f,
                .fromAlpha = 0.95f,
                .toAlpha = 0,
                .scaleEase = eng::Ease::OutCubic});
}

}  // namespace BullFightGame
