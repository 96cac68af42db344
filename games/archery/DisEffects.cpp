/*
 * Shows a short burst where a target is hit. CallEffect looks up the running game's effects, Play
 * takes a node from the pool and places it, and HitBurst draws itself from a progress that its
 * TweenAni moves.
 */
#include "games/archery/DisEffects.h"

#include <cmath>

#include "core/RunningGame.h"
#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"
#include "games/archery/ArcheryGameMg.h"
#include "util/Sides.h"
#include "util/tween/TweenAni.h"

namespace ArcheryGame {
namespace {
constexpr eng::Color kChip = eng::Color::Rgb255(255, 236, 190);
// Fast at first, slow at the end: 0.5 gives 1 - 0.25 = 0.75.
float EaseOut(float t) { return 1 - (1 - t) * (1 - t); }
}  // namespace

void HitBurst::OnDraw(eng::DrawList& d) {
  const float t = progress, k = EaseOut(t), fade = 1 - t;
  const eng::Color side = dp::Sides::Colour(isRed);
  const eng::Color light = dp::Sides::Light(isRed);
  d.Circle({0, 0}, 40 + 50 * k, light.WithAlpha(0.3f * fade));
  d.Ring({0, 0}, 50 + 70 * k, 12 * fade + 2, side.WithAlpha(0.9f * fade));
  // A gold star flash that shrinks as the ring spreads.
  std::vector<eng::Vec2> star;
  // Ten points alternating between the two radii make five tips; the outer radius shrinks from 56
  // to 22.4.
  const float outer = 56 * (1 - 0.6f * t), inner = outer * 0.42f;
  for (int i = 0; i < 10; ++i)
    star.push_back(eng::Vec2::FromAngle(float(i) * eng::kPi / 5 + 0.3f * t) * (i % 2 ? inner : outer));
  d.Polygon(star, dp::Palette::Gold.WithAlpha(fade));
  // Chips of the target's face fly out and fall a little.
  for (int i = 0; i < 9; ++i) {
    const eng::Vec2 along = eng::Vec2::FromAngle(float(i) * 2 * eng::kPi / 9 + 0.4f);
    // i % 3 gives the chips three reaches, 100, 120 and 140 units at the end, and t squared makes
    // the fall start slowly.
    const eng::Vec2 c = along * (30 + (70 + 20 * float(i % 3)) * k) + eng::Vec2{0, -40 * t * t};
    const eng::Vec2 side90{-along.y, along.x};
    const float len = 13 * (1 - 0.5f * t);
    d.Polygon({c + along * len, c + side90 * 5, c - along * len * 0.6f, c - side90 * 5},
              (i % 2 ? kChip : light).WithAlpha(fade));
  }
}

void DisEffects::Awake() {
  pool = dp::ObjectPool<eng::Node>(node(), [this](eng::Node* parent) -> eng::Node* {
    eng::Node* n = eng::Engine::Get().resources().Instantiate(effectTemplate, parent);
    auto* ani = n ? n->GetComponent<FrameWork::TweenAni>() : nullptr;
    if (!ani) return n;
    // Added where the node is made and not in Play, so a reused node does not gather a second
    // handler.
    ani->onCompoleted.Add([effect = eng::Ref<eng::Node>(n)] {
      if (effect) effect->SetActive(false);
    });
    return n;
  });
}

void DisEffects::CallEffect(eng::Vec2 worldPos, bool isRed) {
  ArcheryGameMg* game = dp::RunningGame<ArcheryGameMg>();
  if (DisEffects* e = game ? game->effects.get() : nullptr) e->Play(worldPos, isRed);
}

void DisEffects::Play(eng::Vec2 worldPos, bool isRed) {
  eng::Node* n = pool.Take();
  if (!n) return;
  if (auto* burst = n->GetComponent<HitBurst>()) {
    burst->isRed = isRed;
    // A reused burst still holds the progress its last run ended on, so it starts again from zero.
    burst->progress = 0;
  }
  n->SetLocalScale(1.f);
  n->SetPosition(worldPos);
}

}  // namespace ArcheryGame
