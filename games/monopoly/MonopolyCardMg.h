#pragma once
#include "engine/base/Object.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"

namespace eng {
class Node;
}

namespace Monopoly {

class MonopolyFlopAniMg;
class MonopolyLuckView;

/// One face-down card of a card view; a tap asks the view to turn it.
class MonopolyCardMg : public eng::Component, public eng::IPointerClickHandler {
 public:
  eng::Ref<MonopolyFlopAniMg> mAni;
  eng::Ref<MonopolyLuckView> view;
  eng::Ref<eng::Node> selectGo;  ///< the ring that marks the card the keys would turn

  /// A person's tap.
  void OnClick();
  void OnPointerClick(eng::PointerEventData&) override { OnClick(); }
};

}  // namespace Monopoly
