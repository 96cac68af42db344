#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace eng {
class Text;
}

namespace AnswerGame {

/// The question box of one side: shows the sum to work out.
class AnswerTitleMg : public eng::Component {
 public:
  eng::Ref<eng::Text> titleTxt;

  void SetTitle(const std::string& title);
};

}  // namespace AnswerGame
