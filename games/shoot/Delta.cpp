/*
 * Draws a short fading burst and later destroys its own node. Run must be called first: until it
 * stamps the start time, nothing is drawn and nothing expires. Drawing and removal both count from
 * that stamp but against separate durations.
 */
#include "games/shoot/Delta.h"

#include <cmath>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"
#include "games/shoot/ShootTuning.h"
#include "util/Sides.h"

namespace ShootGame {

void Delta::Run() {
  run = true;
  runStartTime = eng::Engine::Get().time().time();
}

void Delta::FixedUpdate() {
  if (run && eng::Engine::Get().time().time() - runStartTime >= kTuning.DeltaLife) node()->Destroy();
}

void Delta::OnDraw(eng::DrawList& d) {
  if (!run) return;
  const float t = eng::Clamp01(float(eng::Engine::Get().time().time() - runStartTime) / kTuning.DeltaAnimTime);
  if (t >= 1) return;
  // k rises fast and then slows: at t = 0.5 it is 0.75, putting the ring's radius at 75 while fade
  // is 0.5.
  const float k = 1 - (1 - t) * (1 - t), fade = 1 - t;
  const eng::Color main = dp::Sides::Colour(isRed);
  const eng::Color light = dp::Sides::Light(isRed);
  d.Circle({0, 0}, 34 * (1 - 0.5f * t), eng::Color(1, 1, 1, 0.9f * fade));
  d.Ring({0, 0}, 30 + 60 * k, 10 * fade + 2, main.WithAlpha(0.9f * fade));
  for (int i = 0; i < 8; ++i) {
    const eng::Vec2 along = eng::Vec2::FromAngle(float(i) * eng::kPi / 4 + 0.2f);
    const float reach = 26 + 70 * k;
    d.Line(along * reach, along * (reach + 24 * fade + 4), 7 * fade + 1, light.WithAlpha(fade));
  }
  d.Circle({0, 0}, 12 * fade, dp::Palette::Gold.WithAlpha(fade));
}

}  // namespace ShootGame
