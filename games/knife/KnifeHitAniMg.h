#pragma once
#include <string>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace eng {
class Animator;
}

namespace KnifeGame {

/// A one-off burst where a knife met the stake or another knife. It plays one of its named
/// animation states ("hitAni", "hitAniBlue", "failAni") and removes itself when that ends.
/// The burst flies towards its own -y for a hit and +y for a bounce; callers turn it so it
/// flies back towards the thrower.
class KnifeHitAniMg : public eng::Component {
 public:
  enum class Style { HitRed, HitBlue, Fail };

  eng::Ref<eng::Animator> animator;

  void Play(const std::string& state);
  /// Set by the playing state: how far the burst is (0..1) and how it looks.
  void SetFrame(Style style, float progress);

  void Awake() override;
  void OnDraw(eng::DrawList& list) override;

 private:
  void DrawHit(eng::DrawList& d, eng::Color light, eng::Color deep) const;
  void DrawFail(eng::DrawList& d) const;
  Style style_ = Style::HitRed;
  float progress_ = 0;
};

}  // namespace KnifeGame
