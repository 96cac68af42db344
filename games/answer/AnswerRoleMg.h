#pragma once
#include "engine/scene/Component.h"
#include "games/answer/AnswerTypes.h"

namespace eng {
class CanvasGroup;
}

namespace AnswerGame {

class AnswerResultBoxMg;
class AnswerTitleMg;

/// One side of the duel: its question box, its three answers and, for blue against the
/// computer, the computer's thinking. Offsets are in the side's own frame (blue's side is
/// turned half round), so both boxes slide in from the centre line.
class AnswerRoleMg : public eng::Component {
 public:
  bool isRed = true;
  bool isAi = false;
  eng::Ref<eng::Node> resultBoxRt;
  eng::Ref<AnswerResultBoxMg> mAnswerResultBoxMg;
  eng::Ref<eng::Node> answerBoxRt;
  eng::Ref<AnswerTitleMg> mAnswerTitleMg;
  eng::Ref<eng::CanvasGroup> answerGroup;
  eng::Ref<eng::CanvasGroup> resultGroup;
  float aiChooseTime = 0;     ///< seconds spent on this question
  float aiChooseMaxTime = 10; ///< seconds the computer thinks before it answers
  float aiCorrectGain = 0.1f; ///< chance the computer's answer is right

  void Refresh(const IAnswerTitle& title, const IAnswerResult& result);
  void ShowEffect();
  void HideEffect();
  void OnAi();
  /// Draws the computer's next thinking time and sets its chance from the difficulty.
  void InitAi();

  void Start() override;
  void Update() override { OnAi(); }
};

}  // namespace AnswerGame
