#pragma once
#include <string>

#include "engine/base/Vec2.h"
#include "engine/scene/Component.h"
#include "util/ObjectPool.h"
#include "util/tween/ITweener.h"

namespace ArcheryGame {

/// The burst where a target falls: a ring in the colour of the side that hit it, a flash
/// and flying chips, drawn from the progress its TweenAni hands it.
class HitBurst : public eng::Component, public FrameWork::ITweener {
 public:
  bool isRed = true;
  float progress = 0;

  void FrontSet(float p, bool) override { progress = p; }
  void BackSet(float p, bool) override { progress = 1 - p; }
  void OnDraw(eng::DrawList& list) override;
};

/// Pooled hit effects: a hidden one is reused, or a new one made from the template; each hides
/// itself, back in the pool, once its tween has completed.
class DisEffects : public eng::Component {
 public:
  std::string effectTemplate;

  /// A burst at the world point, on the running archery game's effects; nothing without one.
  static void CallEffect(eng::Vec2 worldPos, bool isRed);

  void Awake() override;

 private:
  void Play(eng::Vec2 worldPos, bool isRed);
  dp::ObjectPool<eng::Node> pool;
};

}  // namespace ArcheryGame
