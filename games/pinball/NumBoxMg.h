#pragma once
#include "engine/scene/Component.h"

namespace eng {
class Image;
class Node;
class Text;
}  // namespace eng

namespace PinballGame {

/// A numbered box: every ball that begins touching it takes one off its number, and at 0 it
/// is destroyed. Only balls of the other colour reach it (the layers see to that).
class NumBoxMg : public eng::Component {
 public:
  eng::Ref<eng::Text> numTxt;
  float attackNum = 0;
  eng::Ref<eng::Image> bgImg;
  eng::Ref<eng::Node> skinRt;  ///< the drawn part, which bounces on a strike
  const char* redSpr = nullptr;
  const char* blueSpr = nullptr;
  bool isRed = true;

  void Init(int num, bool red);
  /// Strikes still needed; 0 once destroyed.
  int Left() const;

  void OnCollisionEnter(const eng::Collision& collision) override;

 private:
  void ShowNum();
  void Strike();
  bool removed_ = false;
};

}  // namespace PinballGame
