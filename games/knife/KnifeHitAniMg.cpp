/*
 * Draws a short burst of shapes whose look depends only on a style and a progress from 0 to 1. A
 * playing Animator state hands both in through SetFrame and OnDraw turns them into shapes, so the
 * component keeps no clock of its own. When the Animator sends the event "end", the node is
 * destroyed.
 */
#include "games/knife/KnifeHitAniMg.h"

#include <cmath>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"
#include "util/Palette.h"

namespace KnifeGame {
namespace {
constexpr eng::Color kWood = eng::Color::Rgb255(222, 170, 110);
constexpr eng::Color kSpark = eng::Color::Rgb255(255, 244, 200);

float EaseOut(float t) { return 1 - (1 - t) * (1 - t); }

eng::Vec2 Dir(float degrees) { return eng::Vec2::FromAngle(degrees * eng::kDeg2Rad); }

// A small chip turned along its flight.
void Chip(eng::DrawList& d, eng::Vec2 c, eng::Vec2 along, float len, float wid, eng::Color col) {
  const eng::Vec2 side{-along.y, along.x};
  // With len 14 and wid 5 the chip reaches 14 ahead of its centre but 8.4 behind, so the longer
  // point leads.
  d.Polygon({c + along * len, c + side * wid, c - along * len * 0.6f, c - side * wid}, col);
}
}  // namespace

void KnifeHitAniMg::Awake() {
  if (!animator) animator = node()->GetComponent<eng::Animator>();
  if (!animator) return;
  animator->onEvent.Add([self = eng::Ref<KnifeHitAniMg>(this)](const std::string& e) {
    if (self && e == "end") self->node()->Destroy();
  });
}

void KnifeHitAniMg::Play(const std::string& state) {
  if (animator) animator->Play(state);
}

void KnifeHitAniMg::SetFrame(Style style, float progress) {
  style_ = style;
  progress_ = progress;
}

void KnifeHitAniMg::OnDraw(eng::DrawList& d) {
  switch (style_) {
    case Style::HitRed: DrawHit(d, dp::Palette::RedLight, dp::Palette::Red); break;
    case Style::HitBlue: DrawHit(d, dp::Palette::BlueLight, dp::Palette::Blue); break;
    case Style::Fail: DrawFail(d); break;
  }
}

void KnifeHitAniMg::DrawHit(eng::DrawList& d, eng::Color light, eng::Color deep) const {
  // Easing spreads the burst early while it fades evenly: at t = 0.5, k is already 0.75 and fade
  // is 0.5.
  const float t = progress_, k = EaseOut(t), fade = 1 - t;
  // A flat ring in the side's colour spreads along the rim, under a fan of wood chips.
  d.Ellipse({0, 0}, {40 + 110 * k, 14 + 30 * k}, light.WithAlpha(0.35f * fade));
  d.Arc({0, 0}, 30 + 100 * k, 10 * fade + 2, eng::kPi * 1.05f, eng::kPi * 1.95f, deep.WithAlpha(0.9f * fade));
  const float angles[] = {-160, -135, -112, -95, -78, -58, -34, -18};
  for (int i = 0; i < 8; ++i) {
    const eng::Vec2 along = Dir(angles[i]);
    // The remainder by 3 staggers the chips: they travel 55, 73 or 91 units, and the added 20
    // starts them clear of the centre.
    const float reach = (55 + 18 * float(i % 3)) * k + 20;
    const eng::Vec2 c = along * reach + eng::Vec2{0, -30 * t * t};
    Chip(d, c, along, 14 * (1 - 0.4f * t), 5, (i % 2 ? kWood : light).WithAlpha(fade));
  }
  d.Circle({0, 0}, 26 * (1 - t), kSpark.WithAlpha(0.9f * fade));
}

void KnifeHitAniMg::DrawFail(eng::DrawList& d) const {
  const float t = progress_, k = EaseOut(t), fade = 1 - t;
  // A white flash with a gold star and sparks flying back the way the knife came.
  std::vector<eng::Vec2> star;
  const float outer = 40 + 50 * k, inner = outer * 0.4f;
  for (int i = 0; i < 16; ++i) {
    // Sixteen points alternating between outer and inner make an eight-pointed star; adding t
    // turns it by one radian over the burst.
    const float a = float(i) * eng::kPi / 8 + t;
    star.push_back(eng::Vec2::FromAngle(a) * (i % 2 ? inner : outer));
  }
  d.Polygon(star, dp::Palette::Gold.WithAlpha(fade));
  d.Circle({0, 0}, 30 * (1 - 0.5f * t), kSpark.WithAlpha(fade));
  const float angles[] = {25, 50, 72, 90, 108, 130, 155};
  for (int i = 0; i < 7; ++i) {
    const eng::Vec2 along = Dir(angles[i]);
    const float reach = 30 + (70 + 25 * float(i % 2)) * k;
    // A spark shrinks from 32 units long and 7 thick at the start to 4 and 1 at the end.
    d.Line(along * reach, along * (reach + 28 * fade + 4), 6 * fade + 1, kSpark.WithAlpha(fade));
  }
}

}  // namespace KnifeGame
