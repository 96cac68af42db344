/*
 * Draws a one-shot explosion from a single clock: Update advances time_ and switches the node off
 * once duration is reached, while OnDraw derives sizes and opacities from that same time. Enabling
 * the node resets the clock.
 */
#include "games/foodie/BoomEffect.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"
#include "util/Palette.h"

namespace FoodieGame {
namespace {
constexpr int kRays = 10;
constexpr int kPuffs = 7;

// Tips and notches alternate: 20 points, 18 degrees apart, with even indices on the outer radius.
std::vector<eng::Vec2> Star(float inner, float outer, float turn) {
  std::vector<eng::Vec2> pts;
  for (int i = 0; i < kRays * 2; ++i) {
    float a = turn + eng::kPi * float(i) / kRays;
    pts.push_back(eng::Vec2::FromAngle(a) * (i % 2 ? inner : outer));
  }
  return pts;
}
}  // namespace

void BoomEffect::Update() {
  time_ += eng::Engine::Get().time().deltaTime();
  if (time_ >= duration) node()->SetActive(false);
}

void BoomEffect::OnDraw(eng::DrawList& d) {
  const float k = std::clamp(time_ / duration, 0.f, 1.f);
  // Growth starts fast and slows: at k = 0.5 grow is already 0.75, while fade is still 0.5.
  const float grow = 1 - (1 - k) * (1 - k);
  const float fade = 1 - k;
  // Smoke first, so the fire sits on top of it.
  for (int i = 0; i < kPuffs; ++i) {
    eng::Vec2 dir = eng::Vec2::FromAngle(2 * eng::kPi * float(i) / kPuffs + 0.4f);
    d.Circle(dir * (60 + 170 * grow), 70 * (0.6f + 0.6f * grow), eng::Color(0.35f, 0.33f, 0.36f, 0.7f * fade));
  }
  // The fire burns out at 60 % of the time, 0.42 s of 0.7; f reaches 0 there, so it doesn't vanish
  // abruptly.
  if (k < 0.6f) {
    const float f = 1 - k / 0.6f;
    d.Polygon(Star(90 * (0.5f + grow), 230 * (0.4f + grow), k * 0.8f), dp::Palette::Gold.WithAlpha(f));
    d.Polygon(Star(60 * (0.5f + grow), 140 * (0.4f + grow), 0.3f + k * 0.8f), eng::Color(1, 0.45f, 0.15f, f));
    d.Circle({0, 0}, 70 * (0.5f + grow), eng::Color(1, 0.97f, 0.8f, f));
  }
  d.Ring({0, 0}, 120 + 220 * grow, 26 * fade + 2, eng::Color(1, 1, 1, 0.8f * fade));
}

}  // namespace FoodieGame
