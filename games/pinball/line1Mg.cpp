#include "games/pinball/line1Mg.h"

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace PinballGame {

void line1Mg::SetLength(float width, float length) {
  if (lineRt) lineRt->SetSize({width, std::max(0.f, length)});
}

void line1Mg::OnDraw(eng::DrawList& list) {
  const eng::Vec2 size = node()->size();
  const float r = size.x * 0.32f;
  const float step = size.x * 1.5f;
  if (size.y <= 0 || r <= 0) return;
  // Dots fade a little towards the far end, so the eye reads the direction at once.
  for (float y = step * 0.5f; y <= size.y; y += step) {
    const float fade = 1 - 0.45f * (y / std::max(size.y, 1.f));
    list.Circle({0, y}, r * 1.35f, eng::Color(1, 1, 1, 0.9f * fade * color.a));
    list.Circle({0, y}, r, color.WithAlpha(color.a * fade));
  }
}

}  // namespace PinballGame
