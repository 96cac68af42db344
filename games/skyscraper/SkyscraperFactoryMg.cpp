/*
 * Moves each block through a side's node tree, where its parent tells its state. AddHours hangs it
 * under the hook, OnRelease hands it to the side and schedules the next one, and OnHouseCounted
 * puts it into successBoxGo, whose child count is the score. OnHouseLost takes a block back out to
 * the side. The physics step moves the base and refreshes the score, while the frame update lets
 * the computer choose its moment to release.
 */
#include "games/skyscraper/SkyscraperFactoryMg.h"

#include <algorithm>
#include <cmath>

#include "core/GameMg.h"
#include "engine/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "games/skyscraper/SkyscraperGameMg.h"
#include "games/skyscraper/SkyscraperHouseMg.h"
#include "games/skyscraper/SkyscraperSlider.h"
#include "games/skyscraper/SkyscraperSoure.h"
#include "games/skyscraper/SkyscraperTuning.h"
#include "games/skyscraper/TowerBase.h"
#include "util/GameEvent.h"

namespace SkyscraperGame {
namespace {
const char* Side(bool isRed) { return isRed ? "red" : "blue"; }

void Report(const char* name, bool isRed, nlohmann::json extra = nlohmann::json::object()) {
  dp::GameEvent("SkyscraperGame", name, Side(isRed), std::move(extra));
}
}  // namespace

void SkyscraperFactoryMg::Awake() {
  aiReleaseTimeMax = kTuning.aiReleaseTimeDefault;
}

void SkyscraperFactoryMg::Start() {
  auto& gm = dp::GameMg::Instance();
  // Only the blue side can be the computer's; the chosen mode picks its entry in the tuning
  // arrays.
  isAi = !isRed && gm.VsAI();
  if (isAi) {
    aiGain = kTuning.aiGain[size_t(gm.ModeIndex())];
    aiReleaseTimeMax = kTuning.aiReleaseTimeMax[size_t(gm.ModeIndex())];
  }
  AddHours();
}

bool SkyscraperFactoryMg::IsPlaying() const { return game && game->IsPlaying(); }
bool SkyscraperFactoryMg::HasHouse() const { return bool(mHouseMg); }
int SkyscraperFactoryMg::TowerCount() const { return successBoxGo ? successBoxGo->childCount() : 0; }
float SkyscraperFactoryMg::BaseY() const { return floorRt ? floorRt->localPosition().y : 0.f; }

float SkyscraperFactoryMg::SideY(const eng::Node* n) const {
  return sideRt ? sideRt->InverseTransformPoint(n->position()).y : n->localPosition().y;
}

void SkyscraperFactoryMg::AddHours() {
  if (housePrefabList.empty() || !hookRt || (game && game->HasEnded())) return;
  // Stages beyond the list keep using its last template: with 3 templates, stage 5 gives index 2.
  const int stage = std::min(game ? game->Stage() : 0, int(housePrefabList.size()) - 1);
  eng::Node* n = eng::Engine::Get().resources().Instantiate(housePrefabList[size_t(stage)], hookRt.get());
  if (!n) return;  // the template hangs it by its top under the hook
  auto* house = n->GetComponent<SkyscraperHouseMg>();
  if (!house) return;
  house->mFactoryMg = this;
  house->Hang(hookRd2D.get());
  mHouseMg = house;
  if (slingRt) slingRt->SetActive(true);
  Report("hang", isRed, {{"stage", stage}});
}

void SkyscraperFactoryMg::OnRelease() {
  aiReleaseTime = 0;
  if (!mHouseMg) return;
  Report("release", isRed, {{"x", mSlider ? mSlider->x() : 0.f}});
  mHouseMg->Release(sideRt.get());
  // Emptying the reference at once makes a second tap during the pause return early, so one
  // release schedules one new block.
  mHouseMg.Reset();
  if (slingRt) slingRt->SetActive(false);
  StartRoutine(HangLater());
}

eng::Routine SkyscraperFactoryMg::HangLater() {
  co_await eng::WaitSeconds{kTuning.rehangSeconds};
  AddHours();
}

void SkyscraperFactoryMg::OnHouseCounted(SkyscraperHouseMg* house) {
  if (!successBoxGo) return;
  // The block must join the tower before RefreshScore, which counts the children.
  house->node()->SetParent(successBoxGo.get(), true);
  RefreshScore();
  Report("counted", isRed, {{"tower", TowerCount()}});
  if (game) game->PlayStack();
  if (effectRt && !soureTxtPrefab.empty()) {
    eng::Node* popup = eng::Engine::Get().resources().Instantiate(soureTxtPrefab, effectRt.get());
    if (auto* soure = popup ? popup->GetComponent<SkyscraperSoure>() : nullptr)
      soure->Play(isRed, effectRt->InverseTransformPoint(house->node()->position()));
  }
}

void SkyscraperFactoryMg::OnHouseLost(SkyscraperHouseMg* house) {
  // Read before the move below, which changes the parent and would make every lost block look
  // uncounted.
  const bool counted = house->node()->parent() == successBoxGo.get();
  if (sideRt) house->node()->SetParent(sideRt.get(), true);
  Report("lost", isRed, {{"counted", counted}, {"y", SideY(house->node())}});
  RefreshScore();
}

void SkyscraperFactoryMg::RefreshScore() {
  // The score is the tower, whatever happened to get it there.
  const int n = TowerCount();
  // Outside play clildCount stays as it was, so a difference is still there to be sent by a later
  // refresh during play.
  if (n == clildCount || !game || !IsPlaying()) return;
  clildCount = n;
  game->SetScore(n, isRed);
}

void SkyscraperFactoryMg::FixedUpdate() {
  if (!IsPlaying()) return;
  StepBase(eng::Engine::Get().time().fixedDeltaTime());
  RefreshScore();
}

void SkyscraperFactoryMg::StepBase(float dt) {
  if (!floorRt || !floorRd2D) return;
  const int n = TowerCount();
  baseVelocity_ = TowerBase::Velocity(n, BaseY(), baseVelocity_, dt);
  eng::Node* frame = floorRt->parent();
  // The difference of two transformed points drops the frame's position and leaves its up
  // direction in the world. For a side turned by 180 degrees that is (0, -1), so a negative speed
  // still sinks the base in that side's own view.
  const eng::Vec2 up = frame ? (frame->TransformPoint({0, 1}) - frame->TransformPoint({0, 0})).Normalized() : eng::Vec2{0, 1};
  floorRd2D->SetVelocity(up * baseVelocity_);
  const bool resting = baseVelocity_ == 0;
  // Reported only on the change from moving to resting; baseResting_ starts true, so a base that
  // has not moved yet reports nothing.
  if (resting && !baseResting_) Report("base_rest", isRed, {{"y", BaseY()}, {"tower", n}});
  baseResting_ = resting;
}

void SkyscraperFactoryMg::Update() {
  if (isAi && IsPlaying()) AiStep(eng::Engine::Get().time().deltaTime());
}

void SkyscraperFactoryMg::AiStep(float dt) {
  aiReleaseTime += dt;
  // The computer waits at least aiReleaseTimeMax after a release, as OnRelease sets this clock
  // back to 0.
  if (aiReleaseTime < aiReleaseTimeMax || !mHouseMg || !mSlider) return;
  const float x = mSlider->x(), v = mSlider->_speed;
  const bool near = std::abs(x) >= kTuning.aiWindowNear && std::abs(x) <= kTuning.aiWindowFar;
  // Only while heading for the centre: the block drifts on to land over the tower.
  if (!near || (x > 0) == (v > 0)) return;
  auto& random = eng::Engine::Get().random();
  // A higher aiGain makes the immediate release rarer: at 0.8 about one draw in five lets go now,
  // and the others wait for a random delay.
  if (random.Value01() < 1 - aiGain) {
    OnRelease();
    return;
  }
  StartRoutine(ReleaseLater(random.RangeFloat(kTuning.aiDelayMin, kTuning.aiDelayMax)));
}

eng::Routine SkyscraperFactoryMg::ReleaseLater(float seconds) {
  co_await eng::WaitSeconds{seconds};
  // Play can stop during the wait, so it is checked again before letting go.
  if (IsPlaying()) OnRelease();
}

void SkyscraperFactoryMg::Freeze() {
  // Cancels a pending rehang or delayed release, which would otherwise act after the freeze.
  StopAllRoutines();
  if (mSlider) mSlider->Halt();
  if (floorRd2D) floorRd2D->SetVelocity({});
  baseVelocity_ = 0;
  if (sideRt)
    for (auto* house : sideRt->GetComponentsInChildren<SkyscraperHouseMg>(true)) house->Freeze();
}

}  // namespace SkyscraperGame
