/*
 * Moves one horse round the track and turns taps or the computer's decisions into stops. While the
 * game is playing, Update advances the clocks, steps a running horse and, once clickDelay has
 * passed, looks for a reason to stop. Stop asks the game whether the point scores: a hit lets the
 * horse run on, a miss holds it until RunAgain.
 */
#include "games/horse/HorseRacingRoleMg.h"

#include <string>

#include "core/GameMg.h"
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "games/horse/HorseRacingGameMg.h"
#include "games/horse/HorseTuning.h"
#include "util/GameEvent.h"
#include "util/MathUtil.h"
#include "util/TapsBySide.h"

namespace HorseRacing {
namespace {
const char* Colour(bool isRed) { return isRed ? "red" : "blue"; }
}  // namespace

void HorseRacingRoleMg::Awake() {
  aiGain = kTuning.aiGainDefault;
  // Played directly: roleState_ already starts as Run, so SetRoleState would return without
  // playing anything.
  if (animator) animator->Play(std::string("horse_run_") + Colour(isRed));
  if (animatorEffect) animatorEffect->SetActive(false);
}

void HorseRacingRoleMg::OnEnable() {
  startSubscription_ = dp::GameMg::Instance().GameStartAfter.Add([this] { OnGameStart(); });
}

void HorseRacingRoleMg::OnDisable() {
  // The callback captures this, so it must not stay subscribed once the component is disabled.
  dp::GameMg::Instance().GameStartAfter.Remove(startSubscription_);
  startSubscription_ = 0;
}

void HorseRacingRoleMg::Start() {
  auto& gm = dp::GameMg::Instance();
  isAi = !isRed && gm.VsAI();
  if (isAi) aiGain = kTuning.aiGain[size_t(gm.ModeIndex())];
  pointIndex = 0;
  PlaceOnPoint();
}

void HorseRacingRoleMg::OnGameStart() { SetRoleState(EHorseAniState::Run); }

void HorseRacingRoleMg::Update() {
  if (!game || !game->IsPlaying()) return;
  const float dt = eng::Engine::Get().time().deltaTime();
  clickTime += dt;
  // The step comes before the tap check, so a tap is judged at the point just reached.
  if (roleState_ != EHorseAniState::Stop) Run(dt);
  if (clickTime <= kTuning.clickDelay) return;
  if (isAi) AiStep(dt);
  else if (roleState_ != EHorseAniState::Stop && SideTapped()) Stop();
}

void HorseRacingRoleMg::Run(float dt) {
  // Both horses share this source, so it is started only when silent.
  if (gallopSource && !gallopSource->isPlaying()) gallopSource->Play();
  runTime += dt;
  // The threshold is 1/60 - 1/240 = 0.0125 s. Time beyond it is dropped, not carried over, and one
  // call moves one point at most.
  if (runTime < kTuning.runStep - kTuning.runStepSlack) return;
  runTime = 0;
  pointIndex = (pointIndex + 1) % int(game->runwayPointList.size());
  PlaceOnPoint();
}

void HorseRacingRoleMg::PlaceOnPoint() {
  if (!roleRt || !game || game->runwayPointList.empty()) return;
  const auto& points = game->runwayPointList;
  const eng::Vec2 here = points[size_t(pointIndex)];
  const eng::Vec2 next = points[size_t((pointIndex + 1) % int(points.size()))];
  roleRt->SetLocalPosition(here);
  // A heading straight up is 90 degrees and gives rotation 0.
  roleRt->SetLocalRotation(dp::MathUtil::get2PointAngleX(here, next) * eng::kRad2Deg - 90);
}

void HorseRacingRoleMg::AiStep(float dt) {
  if (!game->InZone(pointIndex)) return;
  // One draw per zone: later frames only gather time, and a new draw needs more than 0.6 s inside
  // it. Time outside does not count, so the wait can span laps.
  if (aiClickIndex == game->tragetIndex && aiClickTime <= kTuning.aiRecheckTime) {
    aiClickTime += dt;
    return;
  }
  aiClickIndex = game->tragetIndex;
  aiClickTime = 0;
  const bool go = eng::Engine::Get().random().Value01() < aiGain;
  dp::GameEvent("HorseRacingGame", "ai_decide", go ? "stop" : "pass");
  if (go) Stop();
}

bool HorseRacingRoleMg::SideTapped() const {
  return !isAi && dp::TapsBySide(eng::Engine::Get().input()).Any(isRed);
}

void HorseRacingRoleMg::Stop() {
  clickTime = 0;
  const int at = pointIndex;
  // Reported before the zone moves, so the trace pairs each stop with the zone it was judged by.
  dp::GameEvent("HorseRacingGame", "horse_stop", Colour(isRed), {{"index", at}, {"scored", game->InZone(at)}});
  // On a hit the state stays Run, and only the reset of clickTime holds back the next stop.
  if (game->IsTraget(at)) Score();
  else if (roleState_ != EHorseAniState::Stop) {
    SetRoleState(EHorseAniState::Stop);
    StartRoutine(RunAgain());
  }
}

void HorseRacingRoleMg::Score() {
  if (animatorEffect) {
    animatorEffect->SetActive(true);
    if (auto* sparkle = animatorEffect->GetComponent<eng::Animator>()) sparkle->Play("horse_score");
  }
  PlayClip(audioClipSoure);
  game->AddScore(isRed);
}

eng::Routine HorseRacingRoleMg::RunAgain() {
  co_await eng::WaitSeconds{kTuning.stopSeconds};
  // A game that ended meanwhile leaves its horses where they stood, and silent.
  if (game && game->IsPlaying()) SetRoleState(EHorseAniState::Run);
}

void HorseRacingRoleMg::SetRoleState(EHorseAniState state) {
  if (state == roleState_) return;
  roleState_ = state;
  const char* kind = state == EHorseAniState::Stop ? "horse_stop_" : "horse_run_";
  if (animator) animator->Play(std::string(kind) + Colour(isRed));
  if (!audioClipList.empty()) {
    // A return to Run picks a sound too, not just a stop.
    const int pick = eng::Engine::Get().random().RangeExclusive(0, int(audioClipList.size()));
    PlayClip(audioClipList[size_t(pick)]);
  }
}

void HorseRacingRoleMg::PlayClip(const eng::AudioClip* clip) {
  if (clip && audioSource) audioSource->PlayOneShot(clip);
}

}  // namespace HorseRacing
