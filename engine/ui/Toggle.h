#pragma once
#include "engine/base/Signal.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"

namespace eng {

/// An on/off switch flipped by a tap (a click: down and up over it). The checkmark node is
/// shown while on. Like a button, it is hit through the graphics of its nodes.
class Toggle : public Component, public IPointerClickHandler {
 public:
  /// Every change of the state, also those made by code through SetIsOn.
  Signal<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  bool interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  void SetCheckmark(Node* checkmark);

  void OnPointerClick(PointerEventData& e) override;

 private:
  void Set(bool on, bool notify);

  bool isOn_ = false;
  bool interactable_ = true;
  Ref<Node> checkmark_;
};

}  // namespace eng
