/*
 * Runs one round: builds the track points, counts the clock down, moves the target zone and adds
 * up the scores. GameStart launches the countdown and the first zone; from then on the horses ask
 * IsPlaying and InZone, and a stop goes through IsTraget and AddScore. tragetRangeList is the
 * shared state that decides hits, and a hit replaces it at once.
 */
#include "games/horse/HorseRacingGameMg.h"

#include <algorithm>
#include <cmath>

#include "core/GameMg.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "games/horse/HorseTuning.h"
#include "games/horse/Runway.h"
#include "games/horse/SoureTextMg.h"
#include "games/horse/TargetZone.h"
#include "games/horse/TragetShowMg.h"
#include "util/GameEvent.h"

namespace HorseRacing {

void HorseRacingGameMg::InitData() {
  Runway runway(kTuning.runwayCircleR, kTuning.runwayRectL, kTuning.circlePointNum);
  runwayPointList = runway.points();
  runwayLength = runway.Length();
  eng::Log::Info("horse racing track: " + std::to_string(runwayPointList.size()) + " points, lap " +
                 std::to_string(runwayLength));
  // gameTime counts up and sets the zone's width; gameAllTime counts down to the end of play.
  gameTime = 0;
  gameAllTime = kTuning.gameAllTime;
  // With an empty list InZone is false for any index until the first ShowTraget.
  tragetRangeList.clear();
  started_ = false;
}

void HorseRacingGameMg::InitView() {
  if (mTragetMg) mTragetMg->ShowAll();
  ShowTime();
}

void HorseRacingGameMg::GameStart() {
  // One game of one clock: a second start notification must not start a second countdown.
  if (started_ || HasEnded()) return;
  started_ = true;
  StartRoutine(Countdown());
  ShowTraget();
}

void HorseRacingGameMg::GameEndCallback() {
  if (audioSource) audioSource->Stop();
}

bool HorseRacingGameMg::IsPlaying() const { return started_ && !HasEnded() && dp::GameMg::Instance().IsGameStart(); }

void HorseRacingGameMg::Update() {
  if (IsPlaying()) gameTime += eng::Engine::Get().time().deltaTime();
}

eng::Routine HorseRacingGameMg::Countdown() {
  ShowTime();
  while (gameAllTime > 0) {
    co_await eng::WaitSeconds{1};
    // A second that ends while the game is not on costs nothing, so the clock can outlast 60 real
    // seconds.
    if (dp::GameMg::Instance().IsGameStart()) {
      gameAllTime -= 1;
      ShowTime();
    }
  }
  GameEnd();
}

void HorseRacingGameMg::ShowTime() {
  if (timeTxt) timeTxt->SetText(std::to_string(int(std::max(0.f, gameAllTime))));
}

bool HorseRacingGameMg::InZone(int index) const {
  return std::find(tragetRangeList.begin(), tragetRangeList.end(), index) != tragetRangeList.end();
}

bool HorseRacingGameMg::IsTraget(int index) {
  // A miss leaves the zone alone. A hit has already replaced it on return, so a caller that needs
  // the old zone must read it first.
  if (!InZone(index)) return false;
  ShowTraget();
  return true;
}

void HorseRacingGameMg::ShowTraget() {
  const int count = int(runwayPointList.size());
  auto& random = eng::Engine::Get().random();
  tragetIndex = random.RangeInclusive(0, count - 1);
  const int half = TargetZone::HalfWidth(gameTime, random);
  // Both calls take the same centre and half-width; hits are judged by this list, not by the drawn
  // range.
  tragetRangeList = TargetZone::ScoringIndices(tragetIndex, half, count);
  const ZoneRange drawn = TargetZone::DrawnRange(tragetIndex, half, count);
  if (mTragetMg) mTragetMg->Show(drawn);
  dp::GameEvent("HorseRacingGame", "zone", tragetIndex, {{"half", half}, {"first", drawn.first}, {"last", drawn.last}});
}

void HorseRacingGameMg::AddScore(bool isRed) {
  if (!IsPlaying()) return;
  const int now = (isRed ? GardeVal() : GardeEnemyVal()) + kTuning.scorePoints;
  SetScore(std::max(0, now), isRed);
  ShowPopup(isRed);
}

void HorseRacingGameMg::ShowPopup(bool isRed) {
  if (!runwayBoxRt) return;
  eng::Node* from = isRed ? redRt.get() : blueRt.get();
  eng::Node* popup = eng::Engine::Get().resources().Instantiate(SoureTextPrefab, runwayBoxRt.get());
  if (!popup) return;
  // Blue's pop-up is turned round only when a person plays blue.
  if (auto* mg = popup->GetComponent<SoureTextMg>())
    mg->Play(isRed, from ? from->localPosition() : eng::Vec2{}, !isRed && !dp::GameMg::Instance().VsAI());
}

}  // namespace HorseRacing
