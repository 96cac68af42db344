/*
 * Runs one food spot's cycle. Refresh empties the spot and waits a random time, then ShowFood puts
 * up a random picture and reports its type through FoodShowCallback. Update counts down while the
 * food is shown and replaces it when time runs out. OnFoodAttack instead slides the food towards
 * the side that took it, and the end of the slide leads back to Refresh.
 */
#include "games/foodie/FoodieFoodMg.h"

#include "core/GameMg.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "games/foodie/FoodieGameMg.h"
#include "games/foodie/FoodieTuning.h"
#include "util/GameEvent.h"

namespace FoodieGame {

EFoodidFoodType FoodieFoodMg::TypeOfPicture(const std::string& name) {
  // The longer name goes first: "dangerBoom" also contains "danger", so the other order would make
  // bombs plain Danger.
  if (name.find("dangerBoom") != std::string::npos) return EFoodidFoodType::Boom;
  if (name.find("danger") != std::string::npos) return EFoodidFoodType::Danger;
  return EFoodidFoodType::Safe;
}

void FoodieFoodMg::Start() {
  startSubscription_ = dp::GameMg::Instance().GameStartAfter.Add([this] { Refresh(); });
  subscribed_ = true;
}

void FoodieFoodMg::OnDestroy() {
  // The handler captures this, so it must not outlive the component; the flag covers destruction
  // before Start has subscribed.
  if (subscribed_) dp::GameMg::Instance().GameStartAfter.Remove(startSubscription_);
  subscribed_ = false;
}

void FoodieFoodMg::StopFoodTweens() {
  if (foodRt) eng::tween::Kill(foodRt.get());
}

void FoodieFoodMg::Refresh() {
  foodType = EFoodidFoodType::none;
  foodState = EFoodidFoodState::hide;
  StopFoodTweens();
  if (foodRt) {
    foodRt->SetLocalScale(0.f);
    foodRt->SetAnchoredPosition({0, 0});
  }
  StartRefresh(eng::Engine::Get().random().RangeFloat(kTuning.refreshWait.min, kTuning.refreshWait.max));
}

void FoodieFoodMg::StartRefresh(float time) {
  // Stopping the earlier wait keeps at most one refresh pending.
  refreshRoutine_.Stop();
  refreshRoutine_ = StartRoutine(IRefreshFood(time));
}

eng::Routine FoodieFoodMg::IRefreshFood(float time) {
  co_await eng::WaitSeconds{time};
  ShowFood();
}

void FoodieFoodMg::ShowFood() {
  auto& random = eng::Engine::Get().random();
  foodRefreshTime = random.RangeFloat(kTuning.foodRefreshTime.min, kTuning.foodRefreshTime.max);
  auto* game = FoodieGameMg::Instance();
  // Leaving here schedules no retry, so the spot stays as it is until another refresh is started.
  if (!game || !game->IsPlaying() || foodSprList.empty()) return;
  const std::string& picture = foodSprList[size_t(random.RangeExclusive(0, int(foodSprList.size())))];
  foodState = EFoodidFoodState::show;
  foodType = TypeOfPicture(picture);
  if (foodImg) foodImg->SetPicture(picture);
  if (foodRt) {
    StopFoodTweens();
    foodRt->SetAnchoredPosition({0, 0});
    foodRt->SetLocalScale(1.f);
    eng::tween::PunchScale(foodRt.get(), {0.18f, 0.18f}, 0.3f, 6);
  }
  dp::GameEvent("FoodieGame", "food_shown", TypeName(foodType));
  FoodShowCallback(foodType);
}

void FoodieFoodMg::Update() {
  auto* game = FoodieGameMg::Instance();
  if (!game || !game->IsPlaying() || !IsShown()) return;
  foodRefreshTime -= eng::Engine::Get().time().deltaTime();
  if (foodRefreshTime > 0) return;
  // Refills the countdown so that the next frames don't restart the routine before ShowFood draws
  // a new time.
  foodRefreshTime = kTuning.foodRefreshTimeHold;
  StartRefresh(0);
}

void FoodieFoodMg::OnFoodAttack(bool isRed) {
  // A replacement already pending would otherwise appear in the middle of the slide.
  refreshRoutine_.Stop();
  foodType = EFoodidFoodType::none;
  foodState = EFoodidFoodState::hide;
  OnFoodMove(isRed);
}

void FoodieFoodMg::OnFoodMove(bool isRed) {
  // With nothing to slide, no tween would complete, so the next cycle starts directly.
  if (!foodRt) return Refresh();
  StopFoodTweens();
  foodRt->SetLocalScale(1.f);
  eng::tween::AnchorMoveY(foodRt.get(), isRed ? -kTuning.foodMoveY : kTuning.foodMoveY, kTuning.foodMoveTime)
      ->OnComplete([self = eng::Ref<FoodieFoodMg>(this)] {
        // The slide may end after the component has gone, hence the test.
        if (self) self->Refresh();
      });
}

}  // namespace FoodieGame
