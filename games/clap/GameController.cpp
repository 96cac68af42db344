/*
 * Referees the bouts. A press, a key or the computer's timed routine reaches a hand's OnClick; the
 * hand's signals come back to the handlers here, which judge a hit, a miss or a flinch and award
 * the point. CurrEnd then picks the next attacker and starts another bout, or ends the game at
 * WinScore. The flags attacked, hiden and attackerSuccess and the count of ended motions describe
 * the current bout, and NextGame clears them between bouts. Initialize must come before Play.
 */
#include "games/clap/GameController.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "games/clap/ClapHand.h"
#include "games/clap/ClapHandsTuning.h"
#include "games/clap/HandAI.h"
#include "util/GameEvent.h"
#include "util/PlayerKeys.h"

namespace ClapHandsGame {
namespace {
const char* Side(bool isRed) { return isRed ? "red" : "blue"; }

void GameEvent(const char* name, const char* value) { dp::GameEvent("ClapHandsGame", name, value); }
}  // namespace

// Defined here, where HandAI is a complete type, as destroying the owned blueAi requires.
GameController::GameController() = default;
GameController::~GameController() = default;

ClapHand* GameController::Hand(bool isRed) const { return isRed ? redHand.get() : blueHand.get(); }

// Meant to be called once, because it adds handlers to the hands and buttons and does not remove
// earlier ones.
void GameController::Initialize(bool isAI, int mAiLevel) {
  blueIsAI = isAI;
  blueScore = redScore = 0;
  playing_ = over_ = false;
  NextGame();
  for (ClapHand* hand : {redHand.get(), blueHand.get()}) {
    if (!hand) continue;
    hand->OnAttackStart.Add([this](bool r) { OnAttackStart(r); });
    hand->OnAttack.Add([this](bool r) { OnAttack(r); });
    hand->OnAttackEnd.Add([this](bool r) { OnAttackEnd(r); });
    hand->OnHideStart.Add([this](bool r) { OnHideTweenStart(r); });
    hand->OnHideEnd.Add([this](bool r) { OnHideTweenEnd(r); });
  }
  if (redClicker) redClicker->onDown.Add([this] { Press(true); });
  if (blueClicker) blueClicker->onDown.Add([this] { Press(false); });
  blueAi = blueIsAI ? std::make_unique<HandAI>(mAiLevel) : nullptr;
  StartGame();
}

void GameController::NextGame() {
  attacked = hiden = attackerSuccess = false;
  endTweenCount = 0;
}

void GameController::StartGame() {
  if (redEffect) redEffect->SetActive(false);
  if (blueEffect) blueEffect->SetActive(false);
  ShowClicker(redClicker.get(), false);
  ShowClicker(blueClicker.get(), false);
  if (redHand) redHand->Initialize(attackIsRed);
  if (blueHand) blueHand->Initialize(!attackIsRed);
  GameEvent("bout_start", Side(attackIsRed));
  // False for the first bout, which Play arms later; following bouts are armed at once.
  if (playing_) ArmBout();
}

void GameController::Play() {
  if (playing_ || over_) return;
  playing_ = true;
  ArmBout();
}

void GameController::ArmBout() {
  ShowClicker(redClicker.get(), true);
  // Hiding blue's button against the computer also shuts out blue's key, since Press checks the
  // button.
  ShowClicker(blueClicker.get(), !blueIsAI);
  // The shortest attack wait in the tuning table is 2 s, well over the 0.5 s the hand needs to get
  // ready; a press before that would be ignored.
  if (!attackIsRed && blueAi) StartRoutine(BlueClick(blueAi->ExcuteAttackTime()));
}

// Motions already under way are not stopped here. Their signals still arrive, but over_ keeps them
// from scoring or starting another bout.
void GameController::Stop() {
  over_ = true;
  playing_ = false;
  StopAllRoutines();
  ShowClicker(redClicker.get(), false);
  ShowClicker(blueClicker.get(), false);
}

void GameController::Update() {
  if (dp::PlayerKeys::ActionDown(true)) Press(true);
  if (dp::PlayerKeys::ActionDown(false)) Press(false);
}

void GameController::Press(bool isRed) {
  eng::Button* clicker = isRed ? redClicker.get() : blueClicker.get();
  if (!playing_ || over_ || !clicker || !clicker->node()->activeSelf()) return;
  if (ClapHand* hand = Hand(isRed)) hand->OnClick();
}

eng::Routine GameController::BlueClick(float delayTime) {
  if (delayTime > 0) co_await eng::WaitSeconds{delayTime};
  // Goes straight to the hand, because Press would refuse while blue's button is hidden.
  if (blueHand) blueHand->OnClick();
}

void GameController::OnAttackStart(bool isRed) {
  if (!IsAttacker(isRed)) return;
  attacked = true;
  GameEvent("slap", Side(isRed));
  PlayClip(swingClip);
  ShowClicker(isRed ? redClicker.get() : blueClicker.get(), false);
  // The computer's dodge delay counts from this moment, with the impact 0.5 s away.
  if (isRed && blueAi) StartRoutine(BlueClick(blueAi->ExcuteHideTime()));
}

void GameController::OnHideTweenStart(bool isRed) {
  if (IsAttacker(isRed)) return;
  hiden = true;
  GameEvent("dodge", Side(isRed));
  PlayClip(dodgeClip);
  ShowClicker(isRed ? redClicker.get() : blueClicker.get(), false);
}

void GameController::OnAttack(bool isRed) {
  ClapHand* defender = Hand(!attackIsRed);
  // Only the position at the moment of impact counts. A defender who dodged too late, or is
  // already back within 260 of the centre line, is hit.
  if (hiden && defender && defender->ThanOutTarget()) {
    GameEvent("miss", Side(attackIsRed));
    PlayPiaNullSound();
    return;
  }
  GameEvent("hit", Side(attackIsRed));
  PlayPiaSound();
  ShowMark(attackIsRed ? blueEffect.get() : redEffect.get());
  ScoreForAttacker();
}

void GameController::OnAttackEnd(bool isRed) {
  ++endTweenCount;
  // Without a dodge, the attacker's return alone ends the bout. With one, both motions must
  // finish: a slap takes 1 s in all and a dodge 0.75 s, so a dodge begun 0.3 s into the slap
  // finishes last and closes the bout from the other handler.
  if (endTweenCount >= 2 || (!hiden && attacked)) CurrEnd();
}

void GameController::OnHideTweenEnd(bool isRed) {
  ++endTweenCount;
  // A dodge that runs its full 0.75 s with no slap begun gives the attacker the point. A slap
  // begun before the dodge ends is judged at its impact instead.
  const bool flinched = hiden && !attacked;
  if (flinched) {
    GameEvent("flinch", Side(attackIsRed));
    ScoreForAttacker();
  }
  if (endTweenCount >= 2 || flinched) CurrEnd();
}

void GameController::ScoreForAttacker() {
  if (over_) return;
  attackerSuccess = true;
  if (attackIsRed) OnRedScoreChanged(++redScore);
  else OnBlueScoreChanged(++blueScore);
}

void GameController::CurrEnd() {
  if (over_) return;
  ShowClicker(redClicker.get(), false);
  ShowClicker(blueClicker.get(), false);
  // Drops a computer press still waiting. If red flinches during blue's 2 s wait, the old press
  // would otherwise go off in the next bout.
  StopAllRoutines();
  // An attacker who scored attacks again; otherwise the roles swap. This has to precede NextGame,
  // which clears attackerSuccess.
  if (!attackerSuccess) attackIsRed = !attackIsRed;
  NextGame();
  if (redScore < WinScore && blueScore < WinScore) {
    StartGame();
    return;
  }
  // Set before the signal, so that a listener finds the game already closed.
  over_ = true;
  playing_ = false;
  GameEvent("game_over", Side(redScore >= blueScore));
  OnGameEnd();
}

void GameController::ShowClicker(eng::Button* clicker, bool show) {
  if (clicker) clicker->node()->SetActive(show);
}

void GameController::ShowMark(eng::Node* mark) {
  if (!mark) return;
  mark->SetActive(true);
  // A pop still running from an earlier hit would compete with the new one over the scale.
  eng::tween::Kill(mark);
  mark->SetLocalScale(kTuning.markPopFrom);
  eng::tween::Scale(mark, 1, kTuning.markPop)->SetEase(eng::Ease::OutBack);
}

void GameController::PlayClip(const eng::AudioClip* clip) {
  if (!audioSource || !clip) return;
  audioSource->PlayOneShot(clip);
}

void GameController::PlayPiaSound() { PlayClip(piaClip); }
void GameController::PlayPiaNullSound() { PlayClip(piaNullClip); }

}  // namespace ClapHandsGame
