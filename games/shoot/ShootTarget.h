#pragma once
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

namespace ShootGame {

/// A target gliding to and fro along its row. Only a shot of its own side scores on it (the
/// other side's shots fly through); the shot is spent there.
class ShootTarget : public eng::Component {
 public:
  bool isRed = true;
  float moveTime = 2;    ///< seconds per sweep
  float xSize = 600;     ///< sweep width, canvas units
  int score = 1;
  float currMoveTime = 0;
  eng::Signal<int> OnShootTarget;

  /// Its x on the row (local to the row) at that time of its motion.
  float PosXCalculate(float time) const;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(eng::Collider& other) override;
};

}  // namespace ShootGame
