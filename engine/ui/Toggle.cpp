/*
 * Flips a stored state on a click and shows or hides the checkmark to match.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"

namespace eng {

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::SetCheckmark(Node* checkmark) {
  checkmark_ = checkmark;
  // Applies the current state to the new checkmark without signalling, as the state itself has not
  // changed.
  Set(isOn_, false);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (interactable_ && CanvasGroup::AllowsInteraction(node())) SetIsOn(!isOn_);
}

void Toggle::Set(bool on, bool notify) {
  bool changed = on != isOn_;
  isOn_ = on;
  if (Node* mark = checkmark_.get()) mark->SetActive(on);
  if (changed && notify) onValueChanged(on);
}

}  // namespace eng
