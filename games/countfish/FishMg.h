#pragma once
#include <array>
#include <string>

#include "engine/base/Vec2.h"
#include "engine/scene/Component.h"
#include "games/countfish/CountFishTuning.h"

namespace eng {
class Animator;
class Image;
}  // namespace eng

namespace CountFish {

/// One fish of the school: it swims the pond's pattern of gathering at the centre, circling
/// and scattering, over and over, until it is sent off after a bout.
class FishMg : public eng::Component {
 public:
  ECountFishState fishState = ECountFishState::Idle;
  ECountFishType fishType = ECountFishType::Fish1;
  eng::Ref<eng::Animator> animator;
  float speed = 0;  ///< units per second
  eng::Ref<eng::Node> fishRt;
  float degSpeed = 0;  ///< degrees per second while circling
  eng::Ref<eng::Image> fishSprRd;
  std::array<std::string, 2> fishSprList;  ///< picture paths by ECountFishType
  std::array<ECountFishState, 6> fishStatePeriod = {ECountFishState::Gather, ECountFishState::Clockwise,
                                                    ECountFishState::Disperse, ECountFishState::Gather,
                                                    ECountFishState::Anticlockwise, ECountFishState::Disperse};
  int fishStateIndex = 0;
  eng::Vec2 tragetGather{0, 0};
  float estimateTime = 0;
  eng::Vec2 removeTraget = kTuning.removeTraget;

  /// Enters the pond from the right as a fish of that kind.
  void Init(ECountFishType type);
  /// Swims off towards target at the leaving speed.
  void Remove(eng::Vec2 target);
  /// Back to the pool.
  void SetIdle();

  void Update() override;

 private:
  void CheckTarget();
  void EnterState(ECountFishState state);
  void Steer(float dt);
  void TurnTowards(eng::Vec2 target, float factor);
  eng::Vec2 Target() const;
};

}  // namespace CountFish
