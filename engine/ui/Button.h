#pragma once
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Signal.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/ui/Graphic.h"

namespace eng {

/// A pressable control. onClick fires when a finger that went down on the button comes up
/// over it (and did not turn into a drag of a scroll view around it); onDown and onUp fire
/// for every finger that presses and releases it, for the hold buttons of the minigames.
/// While pressed it shrinks a little and darkens its target graphic (by default the graphic
/// on its own node); the hit area is that graphic's, so a button without one is never hit.
class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler {
 public:
  static constexpr float kPressedScale = 0.92f;
  static constexpr Color kPressedTint{0.78f, 0.78f, 0.78f, 1};
  static constexpr Color kDisabledTint{0.78f, 0.78f, 0.78f, 0.5f};

  Signal<> onClick;
  Signal<> onDown;
  Signal<> onUp;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool on);
  /// Interactable, and no CanvasGroup above forbids it.
  bool IsInteractable() const;
  /// The scale the button takes while pressed; 1 keeps it still.
  void SetPressedScale(float s) { pressedScale_ = s; }
  Graphic* targetGraphic() const;
  void SetTargetGraphic(Graphic* g) { target_ = g; }
  /// Some finger (or the mouse) holds the button down.
  bool isPressed() const { return !presses_.empty(); }
  /// Drops the pressed look of that pointer's press (a scroll view took the finger over);
  /// its up still arrives.
  void CancelPress(int pointerId);

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerClick(PointerEventData& e) override;
  void OnPointerEnter(PointerEventData&) override { RefreshLook(); }
  void OnPointerExit(PointerEventData&) override { RefreshLook(); }
  void Update() override { RefreshLook(); }
  void OnDisable() override;

 private:
  struct Press {
    int pointerId;
    bool cancelled;
  };
  bool PressedLook() const;
  bool OverAtRest(Vec2 canvasPoint) const;
  void RefreshLook();
  void SetLook(bool pressed);

  std::vector<Press> presses_;
  Ref<Graphic> target_;
  bool interactable_ = true;
  bool lookPressed_ = false;
  float pressedScale_ = kPressedScale;
  Vec2 restScale_{1, 1};
};

}  // namespace eng
