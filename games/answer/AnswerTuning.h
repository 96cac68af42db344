#pragma once
#include <array>

namespace AnswerGame {

/// Every number the arithmetic duel is tuned by. The computer's rows are indexed by difficulty
/// (easy, normal, hard); layout offsets are in a side's own frame, where y runs from the centre
/// line towards that side's edge of the screen.
struct Tuning {
  int WinScore = 10;  ///< the first side to reach it wins

  // Computer (blue): thinking time per question, drawn uniformly, and the chance it is right.
  std::array<float, 3> aiChooseMinTime{4, 3, 2};
  std::array<float, 3> aiChooseMaxTime{6, 5, 4};
  std::array<float, 3> aiCorrectGain{0.35f, 0.5f, 0.65f};
  float aiChooseMaxTimeInitial = 10;  ///< before the difficulty's draw
  float aiCorrectGainInitial = 0.1f;

  // The mark on a chosen answer, and the pause between two questions.
  float effectTime = 0.5f;      ///< the right or wrong mark fills over this
  float banHoldTime = 0.2f;     ///< the wrong cross stays this long before the boxes leave
  float nextQuestionDelay = 0.7f;

  // The two boxes slide in from the centre line and drop away when answered.
  float answerBoxY = -200;  ///< the question box rests here
  float answerBoxRise = 200;
  float resultBoxY = -700;  ///< the three answers rest here
  float resultBoxRise = 300;
  float hideDrop = 200;
  float slideTime = 0.5f;

  // Layout of the boxes.
  float answerBoxWidth = 860, answerBoxHeight = 300;
  float titleFontSize = 150;
  float resultItemWidth = 310, resultItemHeight = 230, resultItemGap = 35;
  float resultFontSize = 110;
  /// Score badges from the centre line: clear of the answers even as they drop away.
  float scoreDistance = 1100;
};
inline constexpr Tuning kTuning;

}  // namespace AnswerGame
