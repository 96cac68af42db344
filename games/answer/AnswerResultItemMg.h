#pragma once
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace AnswerGame {

/// One answer button. The first side to press one decides the question; the button then
/// draws its right or wrong mark before the question is scored.
class AnswerResultItemMg : public eng::Component {
 public:
  eng::Ref<eng::Text> resultTxt;
  eng::Ref<eng::Image> noImg;     ///< wrong mark, filled in
  eng::Ref<eng::Image> noBanImg;  ///< wrong cross, shown once the mark is full
  eng::Ref<eng::Image> okImg;     ///< right mark, filled in
  bool isCorrect = false;
  bool isRed = true;
  bool isAi = false;
  float effectTime = 0.5f;

  void Init(bool correct, int result, bool red, bool ai);
  /// A person pressed the button; the computer's buttons ignore people.
  void OnTap();
  /// Answers with this button, if answering is still open.
  void Choose();

  void Awake() override;

 private:
  eng::Routine ShowMark();
};

}  // namespace AnswerGame
