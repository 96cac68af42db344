#pragma once
#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace PinballGame {

/// The pieces of a destroyed box flying apart and fading; the node goes when they have.
class BoxBurst : public eng::Component {
 public:
  eng::Color color = eng::Color::White();
  float size = 108;

  void Update() override;
  void OnDraw(eng::DrawList& list) override;

 private:
  float time_ = 0;
};

}  // namespace PinballGame
