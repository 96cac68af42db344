#pragma once
#include "engine/scene/Component.h"

namespace eng {
class Text;
}

namespace dp {

/// One side's count of won tournament slots, enlarged with a badge when that side leads.
class PkResultRole : public eng::Component {
 public:
  eng::Ref<eng::Node> WinIcoGo;
  eng::Ref<eng::Text> numTxt;
  bool IsRed = true;
  int redWinNum = 0, blueWinNum = 0;
  void Start() override;
};

}  // namespace dp
