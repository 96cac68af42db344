/*
 * Turns a press on an answer button into a locked answer, a mark that fills in, and a call to
 * score it. People come in through OnTap while the computer calls Choose directly, and both need
 * the game's lock before a mark plays. Init prepares the button for each question.
 */
#include "games/answer/AnswerResultItemMg.h"

#include <string>

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/answer/AnswerGameMg.h"
#include "games/answer/AnswerTuning.h"

namespace AnswerGame {
namespace {
void ResetMark(eng::Image* img) {
  if (!img) return;
  img->SetFillAmount(0);
  img->node()->SetActive(false);
}
}  // namespace

void AnswerResultItemMg::Awake() {
  // The answer counts the moment the finger lands: in a race, lifting it is too late.
  if (auto* button = node()->GetComponent<eng::Button>()) button->onDown.Add([this] { OnTap(); });
}

void AnswerResultItemMg::Init(bool correct, int result, bool red, bool ai) {
  // A ShowMark still running would refill the mark cleared below and then score the new question.
  StopAllRoutines();
  isCorrect = correct;
  isRed = red;
  isAi = ai;
  if (resultTxt) resultTxt->SetText(std::to_string(result));
  ResetMark(okImg.get());
  ResetMark(noImg.get());
  if (noBanImg) noBanImg->node()->SetActive(false);
}

void AnswerResultItemMg::OnTap() {
  if (!isAi) Choose();
}

void AnswerResultItemMg::Choose() {
  AnswerGameMg* game = AnswerGameMg::Instance();
  if (!game || !game->Lock(isRed, isCorrect)) return;
  game->PlaySound(isCorrect);
  StartRoutine(ShowMark());
}

eng::Routine AnswerResultItemMg::ShowMark() {
  eng::Ref<eng::Image> mark = isCorrect ? okImg : noImg;
  if (mark) {
    mark->node()->SetActive(true);
    eng::tween::PunchScale(mark->node(), {0.08f, 0.08f}, effectTime, 5);
  }
  // Runs by the clock even without a mark, so a missing picture does not bring the scoring
  // forward.
  for (float t = 0; t < effectTime;) {
    t += eng::Engine::Get().time().deltaTime();
    if (mark) mark->SetFillAmount(t / effectTime);
    co_await eng::NextFrame();
  }
  if (!isCorrect) {
    if (noBanImg) {
      noBanImg->node()->SetActive(true);
      eng::tween::PunchScale(noBanImg->node(), {0.3f, 0.3f}, kTuning.banHoldTime, 4);
    }
    co_await eng::WaitSeconds{kTuning.banHoldTime};
  }
  // Looked up again after the waits, since the game may be gone by then.
  if (AnswerGameMg* game = AnswerGameMg::Instance()) game->OnChoose(isCorrect, isRed);
}

}  // namespace AnswerGame
