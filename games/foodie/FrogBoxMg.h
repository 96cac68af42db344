#pragma once
#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "games/foodie/FoodieTypes.h"

namespace eng {
class Animator;
class Node;
class Random;
}  // namespace eng

namespace FoodieGame {

/// The computer's choice for one food: whether to shoot, and after how long.
struct AiDecision {
  bool shoot = false;
  float wait = 0;
};
/// Decides for a food of that type at a difficulty (easy 0, normal 1, hard 2): good food is
/// always shot at, bad food only by chance.
AiDecision DecideAiShot(EFoodidFoodType type, int mode, eng::Random& random);

/// One frog: reads its side's taps and key (or plays as the computer), shoots its tongue at
/// the plate and reacts to what it caught.
class FrogBoxMg : public eng::Component {
 public:
  eng::Ref<eng::Animator> animator;
  std::string BoomTemplate;
  bool IsRed = true;
  bool IsAi = false;
  EFrogState state = EFrogState::Idle;
  eng::RoutineHandle CAniPlay;
  eng::Ref<eng::Node> boomGo;
  bool aiShotIng = false;

  void Init();
  void PlayAni(EFrogState next);
  void OnShot();
  void OnBoom();
  void onAiClick();
  void onMouseClick(float y);
  bool CanShoot() const { return state == EFrogState::Idle || state == EFrogState::Happy; }

  void Start() override;
  void Update() override;

 private:
  eng::Routine Shot();
  eng::Routine ReturnToIdle(float seconds);
  eng::Routine AiShot(float wait);
  void ReadInput();
};

}  // namespace FoodieGame
