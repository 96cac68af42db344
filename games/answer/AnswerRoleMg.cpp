/*
 * Presents each question on one side and, where the computer plays that side, answers for it.
 * Refresh fills both boxes and slides them in, and HideEffect drops them out once an answer's mark
 * has played. Each frame OnAi adds up thinking time and, at the limit, presses a right or wrong
 * button by chance, through the same lock as a person's tap.
 */
#include "games/answer/AnswerRoleMg.h"

#include <algorithm>

#include "core/GameMg.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "games/answer/AnswerGameMg.h"
#include "games/answer/AnswerResultBoxMg.h"
#include "games/answer/AnswerResultItemMg.h"
#include "games/answer/AnswerTitleMg.h"
#include "games/answer/AnswerTuning.h"

namespace AnswerGame {
namespace {
void Fade(eng::CanvasGroup* group, float to) {
  if (!group) return;
  // A fade still under way would fight the new one over the same alpha.
  eng::tween::Kill(group);
  eng::tween::Float(group, [group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, to,
                    kTuning.slideTime);
}

// Places the box `rise` above where it rests and slides it home while it fades in. It starts
// no higher than touching the centre line: past it, it would cover the other side's box
// coming in the same way.
void SlideIn(eng::Node* box, eng::CanvasGroup* group, float restY, float rise) {
  if (!box) return;
  eng::tween::Kill(box);
  // A box 200 high resting at -300 with a rise of 250 would start at -50; the limit of -100 holds
  // its top edge on the centre line.
  const float start = std::min(restY + rise, -box->size().y / 2);
  // If the box rests above that limit, it starts at rest and only fades in.
  box->SetAnchoredPosition({box->anchoredPosition().x, std::max(start, restY)});
  eng::tween::AnchorMoveY(box, restY, kTuning.slideTime);
  if (group) group->SetAlpha(0);
  Fade(group, 1);
}

void DropOut(eng::Node* box, eng::CanvasGroup* group) {
  if (!box) return;
  eng::tween::Kill(box);
  eng::tween::AnchorMoveY(box, box->anchoredPosition().y - kTuning.hideDrop, kTuning.slideTime);
  Fade(group, 0);
}
}  // namespace

void AnswerRoleMg::Start() {
  auto& gm = dp::GameMg::Instance();
  // Refresh copies isAi into the buttons, so it must be settled before a question is dealt for
  // them to ignore people.
  if (!isRed && gm.VsAI()) {
    isAi = true;
    InitAi();
  }
  if (answerGroup) answerGroup->SetAlpha(0);
  if (resultGroup) resultGroup->SetAlpha(0);
}

void AnswerRoleMg::InitAi() {
  const int mode = dp::GameMg::Instance().ModeIndex();
  // A mode outside the table keeps the time and chance already set.
  if (mode < 0 || mode >= int(kTuning.aiCorrectGain.size())) return;
  aiChooseMaxTime = eng::Engine::Get().random().RangeFloat(kTuning.aiChooseMinTime[size_t(mode)],
                                                           kTuning.aiChooseMaxTime[size_t(mode)]);
  aiCorrectGain = kTuning.aiCorrectGain[size_t(mode)];
}

void AnswerRoleMg::Refresh(const IAnswerTitle& title, const IAnswerResult& result) {
  aiChooseTime = 0;
  if (mAnswerTitleMg) mAnswerTitleMg->SetTitle(title.title);
  if (mAnswerResultBoxMg) mAnswerResultBoxMg->Refresh(result, isRed, isAi);
  ShowEffect();
}

void AnswerRoleMg::ShowEffect() {
  SlideIn(answerBoxRt.get(), answerGroup.get(), kTuning.answerBoxY, kTuning.answerBoxRise);
  SlideIn(resultBoxRt.get(), resultGroup.get(), kTuning.resultBoxY, kTuning.resultBoxRise);
}

void AnswerRoleMg::HideEffect() {
  DropOut(answerBoxRt.get(), answerGroup.get());
  DropOut(resultBoxRt.get(), resultGroup.get());
}

void AnswerRoleMg::OnAi() {
  AnswerGameMg* game = AnswerGameMg::Instance();
  // Thinking time grows only while answering is open, so marks and pauses between questions do not
  // use it up.
  if (!isAi || !game || !game->CanChoose()) return;
  aiChooseTime += eng::Engine::Get().time().deltaTime();
  if (aiChooseTime < aiChooseMaxTime) return;
  aiChooseTime = 0;
  const bool right = eng::Engine::Get().random().RangeFloat(0, 1) < aiCorrectGain;
  if (mAnswerResultBoxMg)
    if (auto* item = mAnswerResultBoxMg->First(right)) item->Choose();
  // A fresh time for the next question keeps the computer's pace from being constant.
  InitAi();
}

}  // namespace AnswerGame
