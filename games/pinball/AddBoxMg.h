#pragma once
#include "engine/scene/Component.h"

namespace eng {
class Text;
}

namespace PinballGame {

/// An add box: the first ball that touches it takes its extra balls for the striking side's
/// next turn, and it is gone.
class AddBoxMg : public eng::Component {
 public:
  eng::Ref<eng::Text> numTxt;
  int addNum = 0;
  bool isRed = true;

  void Init(int num, bool red);

  void OnCollisionEnter(const eng::Collision& collision) override;

 private:
  void ShowPopup();
  bool taken_ = false;
};

}  // namespace PinballGame
