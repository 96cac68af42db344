#pragma once
#include "engine/base/Vec2.h"
#include "engine/scene/Component.h"

namespace ShootGame {

/// A shot: it flies straight along its own frame's `dir` until its first hit, on a target of
/// its side or on a wall, spends it. It moves on the fixed steps, so no frame carries it
/// through a wall.
class Ball : public eng::Component {
 public:
  bool isRed = true;
  eng::Vec2 dir{0, 1};      ///< travel direction in its own frame
  float volecity = 1100;    ///< canvas units per second

  /// Spends the shot at a hit and removes it; false when it was already spent this step.
  bool Spend();
  bool Spent() const { return spent; }

  void FixedUpdate() override;

 private:
  bool spent = false;
};

}  // namespace ShootGame
