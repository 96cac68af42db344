#pragma once
#include "engine/base/Object.h"
#include "engine/scene/Component.h"

namespace NinjaEscapeGame {

class NinjaScnenMg;

/// A heart that pulses between 0.9 and 1 of its size while the ninjas run.
class NinjaHpMg : public eng::Component {
 public:
  eng::Ref<NinjaScnenMg> scroller;
  void Update() override;

 private:
  float scale_ = 1;
  float dir_ = -1;
};

}  // namespace NinjaEscapeGame
