/*
 * Handles one side's answer from the press to the verdict. Presses, keys and the computer's
 * guesses meet in Press, which sets the number and restarts the countdown; Update then fills the
 * bar through OnConfirm, and a full bar leads to Judge, which compares the number with the game's
 * fishCount. The outcome plays as a fade or a shake, and refreshConfirm brings the display and
 * flags back to rest. A fishCount of 0 means that no answer has been given.
 */
#include "games/countfish/CountFishCoutBoxMg.h"

#include <algorithm>
#include <string>

#include "core/GameMg.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "games/countfish/CountFishTuning.h"
#include "games/countfish/FishGameMg.h"
#include "util/GameEvent.h"
#include "util/PlayerKeys.h"
#include "util/Sides.h"

namespace CountFish {
namespace {
constexpr eng::Color kNumber{0, 0, 0, 1};
constexpr eng::Color kRight{0, 1, 0, 1};
constexpr eng::Color kWrong{1, 0, 0, 1};
}  // namespace

CountFishCoutBoxMg::CountFishCoutBoxMg()
    : confirmTime(kTuning.confirmTime), confirmImgHeight(kTuning.confirmImgHeight) {}

CountFishCoutBoxMg::Guess CountFishCoutBoxMg::MakeGuess(int trueCount, float rightChance, eng::Random& random) {
  if (random.Chance(rightChance)) return {trueCount, true};
  // The draw gives -3 to 5, and a 0 is drawn again from 1 to 5, so a miss can't hit the true
  // number by chance. With 10 fish a miss lands on 7 to 9 or 11 to 15.
  int d = random.RangeExclusive(kTuning.aiMiss.lo, kTuning.aiMiss.hi);
  if (d == 0) d = random.RangeExclusive(kTuning.aiMissIfZero.lo, kTuning.aiMissIfZero.hi);
  return {trueCount + d, false};
}

void CountFishCoutBoxMg::Start() {
  // IsRed has to be set before this runs, since it decides who plays the box.
  IsAi = !IsRed && dp::GameMg::Instance().PkType == dp::EPKType::AI;
  if (IsAi) {
    // The computer counts by itself: its buttons show, dimmed, and take no presses.
    if (btnAdd) btnAdd->SetInteractable(false);
    if (btnLose) btnLose->SetInteractable(false);
  } else {
    if (btnAdd) addId_ = btnAdd->onClick.Add([this] { OnAdd(); });
    if (btnLose) loseId_ = btnLose->onClick.Add([this] { OnLose(); });
  }
  fishCount = 0;
  ShowNumber();
  refreshConfirm();
  game_ = FishGameMg::Instance();
  if (game_) refreshId_ = game_->GameRefresh.Add([this] { OnGameRefresh(); });
}

void CountFishCoutBoxMg::OnDisable() {
  if (btnAdd && addId_) btnAdd->onClick.Remove(addId_);
  if (btnLose && loseId_) btnLose->onClick.Remove(loseId_);
  if (game_ && refreshId_) game_->GameRefresh.Remove(refreshId_);
  // The handlers capture this box, so they are taken off here; zeroed ids make a second call
  // harmless.
  addId_ = loseId_ = refreshId_ = 0;
}

void CountFishCoutBoxMg::OnGameRefresh() {
  fishCount = 0;
  ShowNumber();
  refreshConfirm();
  if (!IsAi) return;
  // Ends the guessing of the previous bout first, or two routines would press for the same box.
  CAniConfirm.Stop();
  CAniConfirm = StartRoutine(AiGuess());
}

void CountFishCoutBoxMg::refreshConfirm() {
  barHeight_ = 0;
  if (numMaskImgRt) numMaskImgRt->SetSize({numMaskImgRt->size().x, 0});
  if (numTextRt) {
    // A press may arrive while a right number is still fading, and a running tween would overwrite
    // the scale and alpha set here.
    eng::tween::Kill(numTextRt.get());
    numTextRt->SetLocalScale(1);
    numTextRt->SetLocalRotation(0);
  }
  if (numTextGroup) {
    eng::tween::Kill(numTextGroup.get());
    numTextGroup->SetAlpha(1);
  }
  if (numText) numText->SetColor(kNumber);
  // Lets OnConfirm count again; with barHeight_ at 0 the wait starts from the beginning.
  isConfirm = false;
  isPalyErrorAni = false;
}

void CountFishCoutBoxMg::ShowNumber() {
  if (numText) numText->SetText(std::to_string(fishCount));
}

void CountFishCoutBoxMg::Press(int count) {
  if (game_ && game_->HasEnded()) return;
  fishCount = count;
  ShowNumber();
  refreshConfirm();
  Play(tapClip);
}

void CountFishCoutBoxMg::OnAdd() { Press(fishCount + 1); }
// The floor of 1 keeps 0 free for "no answer": minus on a fresh 0 shows 1, and on 1 it stays at 1.
void CountFishCoutBoxMg::OnLose() { Press(std::max(fishCount - 1, 1)); }

void CountFishCoutBoxMg::ReadKeys() {
  // Keys bypass the buttons, so disabling those in Start would not keep a person from pressing for
  // the computer.
  if (IsAi) return;
  auto& input = eng::Engine::Get().input();
  const dp::SideKeys& keys = dp::PlayerKeys::For(IsRed);
  if (input.GetKeyDown(keys.up)) OnAdd();
  if (input.GetKeyDown(keys.down)) OnLose();
}

void CountFishCoutBoxMg::Update() {
  ReadKeys();
  if (isPalyErrorAni) ErrorShakeStep();
  OnConfirm(eng::Engine::Get().time().deltaTime());
}

void CountFishCoutBoxMg::OnConfirm(float dt) {
  // A number entered before the game accepts answers stays on show with an empty bar, and its
  // countdown begins once answers count.
  if (fishCount == 0 || isConfirm || !game_ || !game_->AcceptsAnswers()) return;
  // With 200 units in 1 second, a frame of 1/60 s adds about 3.3.
  barHeight_ += float(confirmImgHeight) / confirmTime * dt;
  if (barHeight_ <= float(confirmImgHeight)) {
    if (numMaskImgRt) numMaskImgRt->SetSize({numMaskImgRt->size().x, barHeight_});
    return;
  }
  barHeight_ = 0;
  if (numMaskImgRt) numMaskImgRt->SetSize({numMaskImgRt->size().x, 0});
  // Blocks a second verdict on the same number until refreshConfirm clears it.
  isConfirm = true;
  Judge();
}

void CountFishCoutBoxMg::Judge() {
  const bool right = fishCount == game_->fishCount;
  dp::GameEvent("CountFishGame", "answer", {{"side", dp::Sides::Name(IsRed)}, {"number", fishCount}, {"right", right}});
  if (right) PlayRight();
  else PlayWrong();
}

void CountFishCoutBoxMg::PlayRight() {
  // Closes the bout at once, so if the other box fills its bar in the same frame, its OnConfirm is
  // turned away.
  game_->OnGarde(IsRed);
  Play(game_->audioClipTrue);
  if (numText) numText->SetColor(kRight);
  if (!numTextRt || !numTextGroup) return refreshConfirm();
  eng::CanvasGroup* group = numTextGroup.get();
  eng::tween::Scale(numTextRt.get(), kTuning.rightScale, kTuning.rightFade);
  // Scale and fade last equally long, so the reset on the fade's completion comes when both are
  // done.
  eng::tween::Float(group, [group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, 0,
                    kTuning.rightFade)
      ->OnComplete([this] { refreshConfirm(); });
}

void CountFishCoutBoxMg::PlayWrong() {
  Play(game_->audioClipFalse);
  if (numText) numText->SetColor(kWrong);
  isPalyErrorAni = true;
  shakeAngle_ = 0;
  shakeDir_ = 1;
  shakeAmplitude_ = kTuning.shakeAmplitude;
  shakeReturning_ = false;
}

// The number swings 5° a frame out to 25°, back through level and out to 15° on the other
// side, then 5°, and settles level.
void CountFishCoutBoxMg::ErrorShakeStep() {
  // Multiplying by shakeDir_ measures how far the angle has gone in the current direction,
  // whichever side that is. The way out and back takes 10 frames at 25 degrees, 6 at 15 and 2 at
  // 5, so 18 frames in all.
  shakeAngle_ += kTuning.shakeStep * shakeDir_;
  if (!shakeReturning_ && shakeAngle_ * shakeDir_ >= shakeAmplitude_) {
    shakeAngle_ = shakeAmplitude_ * shakeDir_;
    shakeDir_ = -shakeDir_;
    shakeReturning_ = true;
  } else if (shakeReturning_ && shakeAngle_ * shakeDir_ >= 0) {
    shakeReturning_ = false;
    // Amplitudes run 25, 15, 5 and then -5, which ends the shake.
    shakeAmplitude_ -= kTuning.shakeDrop;
    if (shakeAmplitude_ <= 0) shakeAngle_ = 0;
  }
  if (numTextRt) numTextRt->SetLocalRotation(shakeAngle_);
  if (shakeAmplitude_ > 0) return;
  isPalyErrorAni = false;
  if (!IsAi) return;  // a person's wrong number stays up until they press again
  fishCount = 0;
  ShowNumber();
  refreshConfirm();
}

void CountFishCoutBoxMg::Play(const eng::AudioClip* clip) {
  if (clip && audioSource) audioSource->PlayOneShot(clip);
}

eng::Routine CountFishCoutBoxMg::AiGuess() {
  // Indexes the three-entry tuning arrays, so it must be 0, 1 or 2.
  const int mode = dp::GameMg::Instance().ModeIndex();
  CountFishCoutBoxMg* self = this;
  for (;;) {
    eng::WaitUntil accepted([self] { return self->game_ && self->game_->AcceptsAnswers(); });
    co_await accepted;
    co_await eng::WaitSeconds{kTuning.aiGuessSeconds[size_t(mode)]};
    if (!game_ || !game_->AcceptsAnswers()) continue;  // the bout was decided meanwhile
    Guess guess = MakeGuess(game_->fishCount, kTuning.aiRightChance[size_t(mode)], eng::Engine::Get().random());
    // The guess goes through the same countdown as a person's, so on easy it is judged about 13
    // seconds after answers open: 12 of waiting and 1 of bar.
    Press(guess.number);
    // After a right guess the routine is finished, and the next GameRefresh starts a new one;
    // after a wrong one the loop waits the full time again.
    if (guess.right) co_return;
  }
}

}  // namespace CountFish
