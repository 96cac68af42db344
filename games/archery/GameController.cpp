/*
 * Runs the game as a chain of maps. NextLevelGame starts one, and a cleared wheel or two spent
 * packs schedule the next call on a timer. OnEndTime keeps a map from being scheduled twice when
 * both happen, and stopped blocks further scoring and maps.
 */
#include "games/archery/GameController.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "games/archery/ArcheryTemplate.h"
#include "games/archery/ArcheryTuning.h"
#include "games/archery/ShootTarget.h"
#include "games/archery/Shooter.h"
#include "util/GameEvent.h"
#include "util/timer/GameTimer.h"

namespace ArcheryGame {

void GameController::Initialize(bool blueIsAI, int aiLevel) {
  redScore = blueScore = 0;
  // The handlers hold a Ref and test it, so a signal raised after the controller is gone does
  // nothing.
  auto self = eng::Ref<GameController>(this);
  if (shootTarget) {
    shootTarget->OnAddScore.Add([self](bool isRed) {
      if (self) self->OnShootABody(isRed);
    });
    shootTarget->OnCurrLevelEnd.Add([self] {
      if (self) self->OnCurrMapEnd();
    });
  }
  for (Shooter* s : {redShooter.get(), blueShooter.get()}) {
    if (!s) continue;
    s->OnArrowExhaust.Add([self](bool isRed) {
      if (self) self->OnArrowExhaust(isRed);
    });
  }
  if (redShooter) redShooter->Initialize(false, 0, shootTarget.get());
  if (blueShooter) blueShooter->Initialize(blueIsAI, aiLevel, shootTarget.get());
}

void GameController::ShowFirstMap() {
  if (!shootTarget) return;
  shootTarget->LoadMap();
  firstMapShown = true;
}

void GameController::NextLevelGame() {
  if (stopped) return;
  // Checked between maps and not on each hit, so hits during the delay still count and both sides
  // may reach 60.
  if (blueScore >= kTuning.WinScore || redScore >= kTuning.WinScore) {
    OnGameEnd();
    return;
  }
  OnEndTime = false;
  // A flag left over from the last map would let one side's empty pack end the new one.
  redArrowExhaust = blueArrowExhaust = false;
  for (Shooter* s : {redShooter.get(), blueShooter.get()})
    if (s) s->ResetState();
  // The first map was laid out while the countdown ran, so players could see it.
  if (shootTarget && !(firstMapShown && MapIndex == 0)) shootTarget->LoadMap();
  if (shootTarget) shootTarget->Running = true;
  dp::GameEvent(kGameName, "map", MapIndex, {{"targets", shootTarget ? shootTarget->TargetCount() : 0}});
  // Raised after the event, so the first map is reported as 0.
  ++MapIndex;
  for (Shooter* s : {redShooter.get(), blueShooter.get()}) {
    if (!s) continue;
    s->Playing = true;
    s->StartGame();
  }
}

void GameController::OnShootABody(bool isRed) {
  if (stopped) return;
  if (isRed) OnRedScoreChanged(++redScore);
  else OnBlueScoreChanged(++blueScore);
}

void GameController::OnArrowExhaust(bool isRed) {
  (isRed ? redArrowExhaust : blueArrowExhaust) = true;
  if (redArrowExhaust && blueArrowExhaust && !OnEndTime) ScheduleNextMap();
}

void GameController::OnCurrMapEnd() {
  if (!OnEndTime) ScheduleNextMap();
}

void GameController::ScheduleNextMap() {
  if (stopped) return;
  OnEndTime = true;
  eng::Log::Info("OnCurrMapEnd");
  dp::GameTimer::Do().Once(kTuning.NextMapDelayMs,
                           dp::TimerHandler::Of(this, "NextLevelGame", [this] { NextLevelGame(); }));
}

void GameController::CancelNextMap() {
  // Names the same owner and method as ScheduleNextMap, so a change to either must be made in
  // both.
  dp::GameTimer::Do().ClearTimer(dp::TimerHandler::Of(this, "NextLevelGame", {}));
}

void GameController::Stop() {
  // Set first, so that a signal raised while the rest stops cannot schedule another map.
  stopped = true;
  CancelNextMap();
  if (shootTarget) shootTarget->Running = false;
  for (Shooter* s : {redShooter.get(), blueShooter.get()})
    if (s) s->Stop();
}

}  // namespace ArcheryGame
