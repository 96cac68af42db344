#pragma once
#include <string>

#include "engine/base/Object.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class CanvasGroup;
class Node;
class Text;
}  // namespace eng

namespace dp {

/// A message window over a dimming mask, with optional confirm and cancel buttons. A window
/// without buttons is dismissed by tapping the mask; one that asks for an answer shakes instead.
class Notification : public eng::Component {
 public:
  eng::Ref<eng::Text> text;
  eng::Ref<eng::Node> window;
  eng::Ref<eng::Button> mask_button;
  eng::Ref<eng::Button> confirm_button;
  eng::Ref<eng::Button> cancel_button;
  eng::Ref<eng::CanvasGroup> canvasGroup;

  /// Builds a window under parent with our layout (its buttons named "Confirm" and "Cancel").
  static Notification* Create(eng::Node* parent, const std::string& confirmLabel = "OK",
                              const std::string& cancelLabel = "X");
  void Init(const std::string& message, bool enableConfirm, bool enablecancel, bool interactable);

  void Start() override;

 private:
  void OnMask();
  bool interactable_ = true;
  bool anyButton_ = false;
  eng::Vec2 rest_;
};

}  // namespace dp
