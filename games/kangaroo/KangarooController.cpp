#include "games/kangaroo/KangarooController.h"

#include "core/GameMg.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "games/kangaroo/GameSound.h"
#include "games/kangaroo/GroundMgr.h"
#include "games/kangaroo/GroundPosition.h"
#include "games/kangaroo/JumpAi.h"
#include "games/kangaroo/KangarooJump.h"
#include "games/kangaroo/KangarooTuning.h"
#include "util/timer/GameTimer.h"

namespace KanGarooGame {

KangarooController::KangarooController() = default;
KangarooController::~KangarooController() = default;

void KangarooController::Initialize(GoundData* data) {
  goundData = data;
  LoopUpDateAI = false;
  scoreGroundIds.clear();
  dying_ = false;
}

void KangarooController::LoadMap() {
  if (groundMgr) groundMgr->InitializeMap(isRed, goundData);
  // The kangaroos live under this side, so they never outlive it; the handle guards the
  // frame in which both go.
  eng::Ref<KangarooController> self = this;
  for (KangarooJump* k : {kj1.get(), kj2.get()}) {
    if (!k) continue;
    k->onDieAction.Add([self] { if (self) self->OnDie(); });
    k->onGround.Add([self](int id) { if (self) self->OnGround(id); });
    k->onJumpAction.Add([self] { if (self) self->OnJump(); });
    k->maxRadius = jumpDistance;
    k->Initialized = true;
  }
  if (kj1) kj1->ResetState();
  if (kj2) kj2->ResetState();
  if (isRed || !dp::GameMg::Instance().VsAI()) return;
  // The computer always plays blue.
  if (groundPosition) groundPosition->OnMapMoveEnd.Add([self] { if (self) self->OnMapMoveEnd(); });
  isAi = true;
  if (clickBtn) clickBtn->SetActive(false);
  if (kj1 && kj2)
    JumpAiInstance = std::make_unique<JumpAi>(kj1->node(), kj2->node(), groundMgr.get(), jumpDistance, isRed,
                                              dp::GameMg::Instance().ModeIndex(), node(), groundMgr.get());
}

void KangarooController::Jump() {
  if (!dp::GameMg::Instance().IsGameStart() || dying_) return;
  if (kj1) kj1->JumpClick();
  if (kj2) kj2->JumpClick();
}

void KangarooController::OnGround(int instanceId) {
  if (!scoreGroundIds.insert(instanceId).second) return;
  const int n = int(scoreGroundIds.size());
  // The piece the pair starts on scores nothing; nothing scores outside play.
  if (n < 2 || !dp::GameMg::Instance().IsGameStart()) return;
  OnScoreChanged(n - 1);
  OnChangedAfter();
}

void KangarooController::OnDie() {
  // Both kangaroos of the pair report the fall; the side falls once.
  if (dying_) return;
  dying_ = true;
  LoopUpDateAI = false;
  GameSound::PlayFallSound();
  StartRoutine(Die());
}

eng::Routine KangarooController::Die() {
  co_await eng::WaitSeconds{kTuning.dieDelay};
  OnDieAction(isRed);
}

void KangarooController::OnJump() {
  if (!isAi || !JumpAiInstance) return;
  JumpAiInstance->StartThink();
  LoopUpDateAI = true;
}

void KangarooController::FixedUpdate() {
  if (!isAi || !LoopUpDateAI || !JumpAiInstance) return;
  if (JumpAiInstance->Excute(eng::Engine::Get().random())) Jump();
}

void KangarooController::OnMapMoveEnd() {
  if (!isAi) return;
  LoopUpDateAI = false;
  DelayJump(eng::Engine::Get().random().RangeFloat(0, kTuning.aiDelayMax));
}

void KangarooController::DelayJump(float delayTime) {
  if (delayTime <= 0) {
    Jump();
    return;
  }
  // Bound to this side: a leap still pending when the race is removed never comes.
  dp::GameTimer::Do().Once(int(delayTime * 1000), dp::TimerHandler::Of(this, "DelayJump", [this] { Jump(); }));
}

}  // namespace KanGarooGame
