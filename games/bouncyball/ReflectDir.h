#pragma once
#include "engine/base/Vec2.h"
#include "engine/scene/Component.h"

namespace BouncyBallGame {

/// A surface the ball bounces off: the side rails and the saucers. Its normal points into the
/// field, the way a ball leaves it.
class ReflectDir : public eng::Component {
 public:
  explicit ReflectDir(eng::Vec2 normal = {0, 1}) : normalDir(normal.Normalized()) {}
  eng::Vec2 NormalDir() const { return normalDir; }

 private:
  eng::Vec2 normalDir;
};

}  // namespace BouncyBallGame
