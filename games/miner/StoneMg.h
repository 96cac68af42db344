#pragma once
#include "engine/base/Object.h"
#include "engine/scene/Component.h"
#include "games/miner/SuperMinersTypes.h"

namespace eng {
class Collider;
}

namespace SuperMinersGame {

class ClampMg;

/// One treasure. It lies in the field until a shooting claw claims it; from then on it belongs
/// to that claw alone and is never claimed again.
class StoneMg : public eng::Component {
 public:
  eng::Ref<eng::Node> stoneRt;
  eng::Ref<eng::Collider> box2d;
  EStoneType stoneType = EStoneType::stone;

  /// The claw takes the treasure, unless another one has it already (the first claim of a
  /// step wins). Its collider goes off, so it meets nothing more.
  bool Claim(ClampMg* claw);
  bool IsClaimed() const { return claimed_; }

 private:
  bool claimed_ = false;
};

}  // namespace SuperMinersGame
