#pragma once
#include "engine/base/Vec2.h"
#include "engine/scene/Component.h"

namespace eng {

/// Fades, disables or lets pointers through a whole subtree. Alpha multiplies everything the
/// node and its descendants draw. A group that is not interactable still catches pointers
/// (so a tap never falls through a fading dialog onto what lies beneath), but the widgets in
/// it ignore them; a group that does not block raycasts makes its subtree unhittable.
class CanvasGroup : public Component {
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float a) { alpha_ = Clamp01(a); }
  bool interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool on);

  void OnDraw(DrawList& list) override;
  void OnDrawAfterChildren(DrawList& list) override;

  /// True when every enabled group from the node up blocks raycasts.
  static bool BlocksRaycasts(const Node* node);
  /// True when every enabled group from the node up is interactable.
  static bool AllowsInteraction(const Node* node);
  /// The alpha of groups on the drawer's own node that come after it in the component list:
  /// those push their alpha only after the drawer has drawn, so the drawer applies it itself.
  static float PendingAlpha(const Component* drawer);

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
};

}  // namespace eng
