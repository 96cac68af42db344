#pragma once
#include <string>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "games/foodie/FoodieTypes.h"

namespace eng {
class Image;
class Node;
}  // namespace eng

namespace FoodieGame {

/// The plate: shows one food at a time, replaces it when nobody takes it, and sends a taken
/// food flying to its eater.
class FoodieFoodMg : public eng::Component {
 public:
  eng::Ref<eng::Image> foodImg;
  eng::Ref<eng::Node> foodRt;
  std::vector<std::string> foodSprList;  ///< picture paths; the name tells the kind
  EFoodidFoodType foodType = EFoodidFoodType::none;
  EFoodidFoodState foodState = EFoodidFoodState::hide;
  float foodRefreshTime = 1.5f;
  eng::Signal<EFoodidFoodType> FoodShowCallback;

  /// "dangerBoom" in the name makes a Boom, otherwise "danger" a Danger, anything else Safe.
  static EFoodidFoodType TypeOfPicture(const std::string& name);

  /// Empties the plate and schedules the next food.
  void Refresh();
  /// A frog takes the food.
  void OnFoodAttack(bool isRed);
  void OnFoodMove(bool isRed);
  bool IsShown() const { return foodState == EFoodidFoodState::show; }

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  eng::Routine IRefreshFood(float time);
  /// Only one food routine runs: a new one, or a taken food, ends the one before.
  void StartRefresh(float time);
  void ShowFood();
  void StopFoodTweens();

  eng::RoutineHandle refreshRoutine_;
  eng::Signal<>::Id startSubscription_ = 0;
  bool subscribed_ = false;
};

}  // namespace FoodieGame
