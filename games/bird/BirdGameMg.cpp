/*
 * Runs a round from the birds' entrance to the delayed end. GameStart slides the birds in, and the
 * end of blue's slide opens play and starts Spawner. Update advances gameTime, which selects the
 * stage that sets the waits, the bars' reach and their speed. Crashes come in through OnGarde,
 * which takes a life, and the last life stops play and schedules GameEnd. InitView must come
 * before play, since it gives both pools their makers.
 */
#include "games/bird/BirdGameMg.h"

#include <algorithm>

#include "core/GameMg.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "games/bird/BirdTemplate.h"
#include "games/bird/BirdTuning.h"
#include "util/GameEvent.h"
#include "util/Sides.h"
#include "util/TapRipple.h"
#include "util/timer/GameTimer.h"

namespace BirdGame {
namespace {
// The last stage whose from is not after t wins, so the list must be non-empty and sorted by from.
// With stages from 0, 10 and 20, t = 12 gives the second; a time before the first still gives the
// first.
const Stage& StageAt(float t) {
  const Stage* at = &kTuning.stages.front();
  for (const Stage& s : kTuning.stages)
    if (t >= s.from) at = &s;
  return *at;
}

// Gives null both when nothing was instantiated and when the node has no T, so callers check the
// result.
template <class T>
T* Make(const std::string& prefab, eng::Node* parent) {
  eng::Node* made = eng::Engine::Get().resources().Instantiate(prefab, parent);
  return made ? made->GetComponent<T>() : nullptr;
}
}  // namespace

eng::Ref<BirdGameMg> BirdGameMg::Instance;

void BirdGameMg::InitData() {
  Instance = this;
  gameTime = 0;
  IsGameStart = false;
}

void BirdGameMg::InitView() {
  const std::string bar = pipelinePrefab, mark = flyIcoPrefab;
  pipelineList = {gameBoxRt.get(), [bar](eng::Node* p) { return Make<BirdPipelineMg>(bar, p); }};
  foodProintList = {flyIcoBoxRt ? flyIcoBoxRt.get() : gameBoxRt.get(),
                    [mark](eng::Node* p) { return Make<BirdFlyIco>(mark, p); }};
}

bool BirdGameMg::Playing() const { return IsGameStart && dp::GameMg::Instance().IsGameStart() && !HasEnded(); }

// The crash that ends play also makes Playing false, so its frame is remembered: if both birds hit
// bars in that same frame, the second crash still costs its life, whichever was reported first.
bool BirdGameMg::TakesCrash() const {
  return Playing() || (crashFrame_ == eng::Engine::Get().time().frameCount() && !HasEnded());
}

float BirdGameMg::MoveSpeed() const { return float(moveSpeed) * StageAt(gameTime).speedFactor; }

void BirdGameMg::GameStart() {
  SetRedScore(1);
  SetEnemyScore(1);
  if (birdBoxRedRt) eng::tween::AnchorMoveY(birdBoxRedRt.get(), kTuning.birdBoxRedY, kTuning.startAniTime);
  if (!birdBoxBlueRt) return;
  eng::tween::AnchorMoveY(birdBoxBlueRt.get(), kTuning.birdBoxBlueY, kTuning.startAniTime)->OnComplete([this] {
    // The round may have ended while the birds were still sliding in.
    if (HasEnded()) return;
    IsGameStart = true;
    StartRoutine(Spawner());
  });
}

void BirdGameMg::Update() {
  if (Playing()) gameTime += eng::Engine::Get().time().deltaTime();
}

eng::Routine BirdGameMg::Spawner() {
  auto& random = eng::Engine::Get().random();
  while (Playing()) {
    const Span<float> wait = StageAt(gameTime).wait;
    co_await eng::WaitSeconds{random.RangeFloat(wait.min, wait.max)};
    // Play can stop during the wait, and no bar may appear after that. AddPipeline then reads the
    // stage afresh, so a bar can have the reach of a later stage than its wait.
    if (!Playing()) co_return;
    AddPipeline();
  }
}

void BirdGameMg::AddPipeline() {
  BirdPipelineMg* bar = pipelineList.Take();
  if (!bar) return;
  auto& random = eng::Engine::Get().random();
  const Span<int> reach = StageAt(gameTime).reach;
  const int height = random.RangeInclusive(reach.min, reach.max);
  const EPipelineType type = random.Value01() < kTuning.leftChance ? EPipelineType::left : EPipelineType::right;
  bar->Init(type, height);
}

void BirdGameMg::OnGarde(bool isRedHurt) {
  if (HasEnded()) return;
  // A life never goes below nothing, however many crashes one frame reports.
  const int lives = std::max(0, (isRedHurt ? GardeVal() : GardeEnemyVal()) - 1);
  SetScore(lives, isRedHurt);
  dp::GameEvent(kGameName, "crash", dp::Sides::Name(isRedHurt));
  if (GardeVal() > 0 && GardeEnemyVal() > 0) return;
  // Noted before IsGameStart is cleared, for TakesCrash to compare with.
  if (IsGameStart) crashFrame_ = eng::Engine::Get().time().frameCount();
  IsGameStart = false;
  EndLater();
}

void BirdGameMg::EndLater() {
  // Two last crashes in one frame both get here, but only one end may be timed.
  if (endScheduled_) return;
  endScheduled_ = true;
  // Bound to this game: leaving it within the second cancels the end.
  dp::GameTimer::Do().Once(int(kTuning.winDelay * 1000), dp::TimerHandler::Of(this, "GameEnd", [this] { GameEnd(); }));
}

void BirdGameMg::AddTriggerAni(eng::Vec2 worldPoint) {
  eng::Node* parent = effectBoxRt ? effectBoxRt.get() : gameBoxRt.get();
  auto* pop = Make<dp::TapRipple>(triggerAniPrefab, parent);
  if (!pop) return;
  // The crash point is in world space, while the effect is placed relative to its parent.
  pop->node()->SetLocalPosition(parent->InverseTransformPoint(worldPoint));
  pop->Play({.time = kTuning.triggerAniTime, .fromAlpha = 1, .toAlpha = 0, .scaleEase = eng::Ease::OutBack,
             .hideAtEnd = false});
}

void BirdGameMg::AddFootPrint(bool red, eng::Vec2 worldPoint) {
  BirdFlyIco* mark = foodProintList.Take();
  if (!mark) return;
  mark->Init(red, mark->node()->parent()->InverseTransformPoint(worldPoint));
}

// Looks straight up from the left and the right origin and returns the nearer bar, or null if
// neither ray meets one within aiRayDist. Hits at 300 on the left and 220 on the right give the
// right bar; at equal distance the left one stays.
BirdPipelineMg* BirdGameMg::GetMinBirdPipeline() {
  auto& physics = eng::Engine::Get().physics();
  const uint32_t mask = uint32_t(physics.LayerMask({"Default"}));
  BirdPipelineMg* nearest = nullptr;
  float best = 0;
  for (const eng::Ref<eng::Node>& origin : {rayIcoLeftRt, rayIcoRightRt}) {
    if (!origin) continue;
    eng::RayHit hit = physics.Raycast(origin->position(), {0, 1}, aiRayDist, mask);
    if (!hit || hit.node->name().find("pipeline") == std::string::npos) continue;
    auto* bar = hit.node->GetComponent<BirdPipelineMg>();
    if (bar && (!nearest || hit.distance < best)) {
      nearest = bar;
      best = hit.distance;
    }
  }
  return nearest;
}

}  // namespace BirdGame
