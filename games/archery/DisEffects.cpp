#include "games/archery/DisEffects.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"
#include "util/Palette.h"
#include "util/tween/TweenAni.h"

namespace ArcheryGame {
namespace {
constexpr eng::Color kChip = eng::Color::Rgb255(255, 236, 190);
float EaseOut(float t) { return 1 - (1 - t) * (1 - t); }
}  // namespace

void HitBurst::OnDraw(eng::DrawList& d) {
  const float t = progress, k = EaseOut(t), fade = 1 - t;
  const eng::Color side = isRed ? dp::Palette::Red : dp::Palette::Blue;
  const eng::Color light = isRed ? dp::Palette::RedLight : dp::Palette::BlueLight;
  d.Circle({0, 0}, 40 + 50 * k, light.WithAlpha(0.3f * fade));
  d.Ring({0, 0}, 50 + 70 * k, 12 * fade + 2, side.WithAlpha(0.9f * fade));
  // A gold star flash that shrinks as the ring spreads.
  std::vector<eng::Vec2> star;
  const float outer = 56 * (1 - 0.6f * t), inner = outer * 0.42f;
  for (int i = 0; i < 10; ++i)
    star.push_back(eng::Vec2::FromAngle(float(i) * eng::kPi / 5 + 0.3f * t) * (i % 2 ? inner : outer));
  d.Polygon(star, dp::Palette::Gold.WithAlpha(fade));
  // Chips of the target's face fly out and fall a little.
  for (int i = 0; i < 9; ++i) {
    const eng::Vec2 along = eng::Vec2::FromAngle(float(i) * 2 * eng::kPi / 9 + 0.4f);
    const eng::Vec2 c = along * (30 + (70 + 20 * float(i % 3)) * k) + eng::Vec2{0, -40 * t * t};
    const eng::Vec2 side90{-along.y, along.x};
    const float len = 13 * (1 - 0.5f * t);
    d.Polygon({c + along * len, c + side90 * 5, c - along * len * 0.6f, c - side90 * 5},
              (i % 2 ? kChip : light).WithAlpha(fade));
  }
}

eng::Ref<DisEffects> DisEffects::instance;

void DisEffects::Awake() { instance = this; }

void DisEffects::CallEffect(eng::Vec2 worldPos, bool isRed) {
  if (DisEffects* e = instance.get()) e->Play(worldPos, isRed);
}

void DisEffects::Play(eng::Vec2 worldPos, bool isRed) {
  eng::Node* n = nullptr;
  while (!hidden.empty() && !n) {
    n = hidden.front().get();
    hidden.pop_front();
  }
  if (!n) {
    n = eng::Engine::Get().resources().Instantiate(effectTemplate, node());
    auto* ani = n ? n->GetComponent<FrameWork::TweenAni>() : nullptr;
    if (!ani) return;
    ani->onCompoleted.Add([self = eng::Ref<DisEffects>(this), effect = eng::Ref<eng::Node>(n)] {
      if (!self || !effect || !effect->activeSelf()) return;
      effect->SetActive(false);
      self->hidden.push_back(effect);
    });
    n->SetActive(false);
  }
  if (auto* burst = n->GetComponent<HitBurst>()) {
    burst->isRed = isRed;
    burst->progress = 0;
  }
  n->SetParent(node());
  n->SetLocalScale(1.f);
  n->SetPosition(worldPos);
  n->SetActive(true);
}

}  // namespace ArcheryGame
