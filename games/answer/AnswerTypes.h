#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace AnswerGame {

enum class EAnswerTitleType : int32_t { add = 0, subtract = 1, cheng = 2, chu = 3 };

/// A question: the sum as shown and its value.
struct IAnswerTitle {
  std::string title;
  int result = 0;
};

/// The three answers offered, in display order, and where the right one is.
struct IAnswerResult {
  std::array<int, 3> resultArr{};
  int index = 0;
};

}  // namespace AnswerGame
