/*
 * Runs the race from set-up to result. InitData hands the shared course to both sides and
 * subscribes to their signals; InitView then has them build their maps from it, so it must come
 * second. GameStart starts the clock, and Update passes taps on to the sides while the race is on.
 * A lead, a fall or the clock ends the race, each dropping the score handlers before it calls
 * GameEnd.
 */
#include "games/kangaroo/KangarooBroGameMg.h"

#include <cstdlib>
#include <string>

#include "core/GameMg.h"
#include "engine/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "games/kangaroo/GameSound.h"
#include "games/kangaroo/KangarooController.h"
#include "games/kangaroo/KangarooTuning.h"
#include "util/TapsBySide.h"

namespace KanGarooGame {

void KangarooBroGameMg::InitData() {
  scoundTime = MaxTime;
  // The course's own stream, seeded once from the run's generator before anything else of the
  // race draws from it.
  goundData.ResetData(eng::Engine::Get().random().generator()());
  scoreHandlers_.clear();
  for (const eng::Ref<KangarooController>& side : {redController, notRedController}) {
    KangarooController* c = side.get();
    if (!c) continue;
    const bool red = c->isRed;
    Subscription s{side};
    // A side emits OnScoreChanged before OnChangedAfter, so the score is already stored when
    // ScoreDisWin compares the two.
    s.score = c->OnScoreChanged.Add([this, red](int score) { red ? SetRedScore(score) : SetEnemyScore(score); });
    s.changed = c->OnChangedAfter.Add([this] { ScoreDisWin(); });
    scoreHandlers_.push_back(s);
    // This handler stays subscribed after the race; OnDie itself ignores a fall that comes after
    // the end.
    c->OnDieAction.Add([this](bool isRed) { OnDie(isRed); });
  }
  if (redController) redController->Initialize(&goundData);
  if (notRedController) notRedController->Initialize(&goundData);
}

void KangarooBroGameMg::InitView() {
  SetTimeText();
  if (redController) redController->LoadMap();
  if (notRedController) notRedController->LoadMap();
}

void KangarooBroGameMg::GameStart() {
  // One race, one clock: a second start notification starts nothing again.
  if (started_ || HasEnded()) return;
  started_ = true;
  StartRoutine(SubTime());
  // The computer's first leap has to be started here, since its later ones follow the end of a
  // scroll. isAi is set by LoadMap.
  for (const auto& side : {redController, notRedController})
    if (side && side->isAi) side->Jump();
}

bool KangarooBroGameMg::Playing() const { return started_ && !HasEnded() && dp::GameMg::Instance().IsGameStart(); }

void KangarooBroGameMg::Update() {
  const bool blueAi = notRedController && notRedController->isAi;
  const dp::TapsBySide taps(eng::Engine::Get().input(), blueAi);
  if (!Playing()) return;
  if (taps.Any(true) && redController) redController->Jump();
  if (taps.Any(false) && notRedController) notRedController->Jump();
}

void KangarooBroGameMg::SetTimeText() {
  for (const auto& text : {timeText, timeTextAcross})
    if (text) text->SetText(std::to_string(scoundTime));
}

void KangarooBroGameMg::WarnTime() {
  if (scoundTime <= 0 || scoundTime > kTuning.tickSeconds) return;
  GameSound::PlayTickSound();
  for (const auto& text : {timeText, timeTextAcross})
    if (text && text->node()->parent()) eng::tween::PunchScale(text->node()->parent(), {0.25f, 0.25f}, 0.35f, 6);
}

// Waits before it subtracts, so the starting value stays up for a full second. At zero, 4 : 3
// leaves the loop and red wins, while 3 : 3 pauses and starts again from MaxTime.
eng::Routine KangarooBroGameMg::SubTime() {
  while (true) {
    co_await eng::WaitSeconds{1};
    scoundTime -= 1;
    SetTimeText();
    WarnTime();
    if (scoundTime > 0) continue;
    if (GardeVal() != GardeEnemyVal()) break;
    // A tie when time runs out: a full new clock.
    co_await eng::WaitSeconds{kTuning.tieRestartDelay};
    scoundTime = MaxTime;
    SetTimeText();
  }
  RemoveScoreHandlers();
  GameEnd(GardeVal() > GardeEnemyVal());
}

// Skips a side that is already gone. The list ends up empty, so a second call does nothing.
void KangarooBroGameMg::RemoveScoreHandlers() {
  for (const Subscription& s : scoreHandlers_) {
    if (!s.side) continue;
    s.side->OnScoreChanged.Remove(s.score);
    s.side->OnChangedAfter.Remove(s.changed);
  }
  scoreHandlers_.clear();
}

void KangarooBroGameMg::ScoreDisWin() {
  // With a lead of four, 4 : 1 plays on and 5 : 1 ends the race.
  if (HasEnded() || std::abs(GardeVal() - GardeEnemyVal()) < kTuning.winLead) return;
  RemoveScoreHandlers();
  GameEnd(GardeVal() >= GardeEnemyVal());
}

// Clears the fallen side's score before the end is announced: red falling at 3 : 1 finishes 0 : 1,
// and GameEnd gets false because its argument says whether red won.
void KangarooBroGameMg::OnDie(bool isRed) {
  if (HasEnded()) return;
  RemoveScoreHandlers();
  if (isRed) SetRedScore(0);
  else SetEnemyScore(0);
  // The fallen side loses, also at 0 : 0, where the scores alone would give red the tie.
  GameEnd(!isRed);
}

}  // namespace KanGarooGame
