/*
 * Turns the stake during play and readies it for each stage. Init lowers the game's IsGameStart,
 * then either swaps the knives in place or starts a routine that slides the stake out, changes its
 * knives and brings it back before raising the flag. Shakes and slides both write the stake's
 * local position, so a slide first ends the shake, and a set slide_ keeps new ones from starting.
 */
#include "games/knife/StakeBoxMg.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "games/knife/KnifeGameMg.h"
#include "games/knife/KnifeMg.h"
#include "games/knife/KnifeTuning.h"
#include "util/GameEvent.h"
#include "util/ListUtils.h"

namespace KnifeGame {

void StakeBoxMg::Awake() {
  rotationSpeed = kTuning.rotationSpeed;
  changeTime = kTuning.changeTime;
  randomDegList.clear();
  for (int deg = 0; deg < 360; deg += kTuning.PresetAngleStep) randomDegList.push_back(float(deg));
}

eng::Node* StakeBoxMg::Stake() const { return stakeBoxRt ? stakeBoxRt.get() : node(); }

void StakeBoxMg::Update() {
  auto* game = KnifeGameMg::Instance();
  if (!game || !game->Playing()) return;
  const float dt = eng::Engine::Get().time().deltaTime();
  rotationTime += dt;
  // The timer advances only during play; at 100 degrees per second and 5 seconds, the stake turns
  // about 500 degrees before reversing.
  if (rotationTime > changeTime) {
    rotationTime = 0;
    rotationSpeed = -rotationSpeed;
  }
  eng::Node* stake = Stake();
  stake->SetLocalRotation(stake->localRotation() + float(rotationSpeed) * dt);
}

void StakeBoxMg::Init(int knifeNum, bool isAni) {
  auto* game = KnifeGameMg::Instance();
  if (game) game->IsGameStart = false;
  // A routine still waiting from an earlier call would otherwise add its own knives as well.
  refresh_.Stop();
  if (isAni) {
    Refresh(knifeNum);
    return;
  }
  RemoveKnife();
  refresh_ = StartRoutine(AddKnivesNextFrame(knifeNum));
  if (game) game->IsGameStart = true;
}

void StakeBoxMg::Refresh(int knifeNum) {
  refresh_.Stop();
  refresh_ = StartRoutine(SlideOutAndBack(knifeNum));
}

eng::Routine StakeBoxMg::AddKnivesNextFrame(int knifeNum) {
  // The knives just removed go at the end of this frame; the new ones come after them.
  co_await eng::NextFrame();
  AddKnives(knifeNum);
}

eng::Routine StakeBoxMg::SlideOutAndBack(int knifeNum) {
  StopShake();
  eng::Node* stake = Stake();
  slideDone_ = false;
  slide_ = eng::tween::LocalMove(stake, {-kTuning.SlideX, 0}, kTuning.SlideTime);
  slide_->SetEase(eng::Ease::InQuad).OnComplete([this] { slideDone_ = true; });
  eng::WaitUntil out([this] { return slideDone_; });
  co_await out;

  RemoveKnife();
  co_await eng::NextFrame();
  AddKnives(knifeNum);
  stake->SetLocalPosition({kTuning.SlideX, 0});
  // Still true from the slide out; left so, the next wait would end at once.
  slideDone_ = false;
  slide_ = eng::tween::LocalMove(stake, {0, 0}, kTuning.SlideTime);
  slide_->SetEase(eng::Ease::OutBack).OnComplete([this] { slideDone_ = true; });
  eng::WaitUntil back([this] { return slideDone_; });
  co_await back;

  // Lets OnShake work again, so this comes before throwing is allowed.
  slide_.reset();
  if (auto* game = KnifeGameMg::Instance()) {
    game->IsGameStart = true;
    dp::GameEvent("KnifeGame", "stage_ready", game->GameIndex);
  }
}

void StakeBoxMg::RemoveKnife() {
  // Stuck knives are found by node name, so a knife prefab's name must contain "knife" in lower
  // case.
  for (auto& child : Stake()->children())
    if (child->name().find("knife") != std::string::npos) child->Destroy();
}

void StakeBoxMg::AddKnives(int knifeNum) {
  auto* game = KnifeGameMg::Instance();
  if (!game || knifeNum <= 0) return;
  const std::vector<float> angles = dp::ListUtils::RandomSortList(randomDegList);
  // Each knife takes its own list entry; a step of 30 gives 12 angles, so asking for 15 adds 12.
  for (int i = 0; i < knifeNum && i < int(angles.size()); ++i) {
    eng::Node* n = eng::Engine::Get().resources().Instantiate(game->knifePrefab, Stake());
    if (auto* knife = n ? n->GetComponent<KnifeMg>() : nullptr) knife->InitFix(angles[size_t(i)]);
  }
}

void StakeBoxMg::StopShake() {
  if (shake_) shake_->Kill();
  shake_.reset();
  Stake()->SetLocalPosition({0, 0});
}

void StakeBoxMg::OnShake() {
  // No knock while the stake slides: knives stick only while it is in place.
  if (slide_) return;
  StopShake();
  shake_ = eng::tween::PunchPosition(Stake(), kTuning.ShakePunch, kTuning.ShakeTime, kTuning.ShakeVibrato,
                                     kTuning.ShakeElasticity);
}

}  // namespace KnifeGame
