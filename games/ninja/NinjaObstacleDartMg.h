#pragma once
#include "engine/base/Object.h"
#include "engine/scene/Component.h"

namespace NinjaEscapeGame {

class NinjaScnenMg;

/// A throwing star that spins while the ninjas run.
class NinjaObstacleDartMg : public eng::Component {
 public:
  eng::Ref<NinjaScnenMg> scroller;
  void Update() override;
};

}  // namespace NinjaEscapeGame
