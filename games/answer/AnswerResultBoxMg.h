#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "games/answer/AnswerTypes.h"

namespace AnswerGame {

class AnswerResultItemMg;

/// The three answer buttons of one side. At a keyboard, a person picks the left, middle or
/// right one as they see it on screen with that side's left, down and right keys.
class AnswerResultBoxMg : public eng::Component {
 public:
  std::vector<eng::Ref<AnswerResultItemMg>> mResultItemList;  ///< in display order

  void Refresh(const IAnswerResult& result, bool isRed, bool isAi);
  /// The first button whose answer is right (correct) or wrong (!correct).
  AnswerResultItemMg* First(bool correct) const;

  void Update() override;

 private:
  /// The button at that place from the left of the screen (0, 1, 2).
  AnswerResultItemMg* FromScreenLeft(int place) const;
  bool isRed_ = true;
  bool isAi_ = false;
};

}  // namespace AnswerGame
