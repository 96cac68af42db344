/*
 * Animates a box breaking up for 0.45 s, then destroys its own node. Update advances the clock,
 * and OnDraw works out the whole picture from that time alone.
 */
#include "games/pinball/BoxBurst.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace PinballGame {
namespace {
constexpr float kSeconds = 0.45f;
constexpr int kPieces = 12;
constexpr float kSpread = 210;  // how far the pieces fly
}  // namespace

void BoxBurst::Update() {
  time_ += eng::Engine::Get().time().deltaTime();
  if (time_ >= kSeconds) node()->Destroy();
}

void BoxBurst::OnDraw(eng::DrawList& list) {
  const float u = std::min(1.f, time_ / kSeconds);
  // Fast at first, then slowing: halfway through, u = 0.5 gives 0.75 of the distance.
  const float out = 1 - (1 - u) * (1 - u);
  // A flash of the box's outline first, then its pieces.
  list.Circle({0, 0}, size * 0.5f * (1 - out), color.WithAlpha(0.5f * (1 - u)));
  list.Ring({0, 0}, size * (0.45f + 0.5f * out), 16 * (1 - u), eng::Color(1, 1, 1, 0.9f * (1 - u)));
  for (int i = 0; i < kPieces; ++i) {
    const float a = 2 * eng::kPi * float(i) / kPieces + 0.4f * float(i % 3);
    // The remainder runs through 0, 2, 4, 1, 3, so neighbouring pieces end between 126 and 210
    // units out.
    const float reach = kSpread * (0.6f + 0.4f * float((i * 7) % 5) / 4);
    const eng::Vec2 c = eng::Vec2::FromAngle(a) * (reach * out);
    const float s = size * 0.3f * (1 - 0.5f * u);
    const eng::Color col = (i % 2 ? color : eng::Color::White()).WithAlpha(1 - u);
    list.RoundRect(c - eng::Vec2{s / 2, s / 2}, {s, s}, s * 0.3f, col);
  }
}

}  // namespace PinballGame
