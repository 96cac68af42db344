#pragma once
#include <functional>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Component.h"

namespace eng {

enum class FocusMove { Up, Down, Left, Right };

/// A keyboard focus over the controls of one screen. Moves read the controls' places on the
/// screen, not their order in the tree: up and down go to the nearest row above or below (and
/// within it to the control nearest across), left and right stay in the focused control's
/// row. Nothing wraps: at an edge the focus stays. Activating a control sends it a pointer
/// click, so it answers exactly as to a tap (its sound, its events, its dialog).
///
/// The focus starts on the start control, and follows it until the player moves (a list that
/// fills over frames gets its focus once its entry exists). A focused control inside a scroll
/// view is scrolled into view. The ring is drawn over the whole screen after its children,
/// and only while shown: the owner shows it once keys are in use.
class FocusNavigator : public Component {
 public:
  /// The pointer id of the clicks that activation sends.
  static constexpr int kPointerId = -2;

  struct Ring {
    Color halo{0, 0, 0, 0.45f};  ///< soft dark rim that keeps the ring readable on light ground
    Color line{1, 0.77f, 0.18f, 1};
    Color edge{1, 1, 1, 0.9f};   ///< thin inner edge that keeps it readable on the line's own colour
    float gap = 12;              ///< between the control and the ring
    float width = 11;
  };
  Ring ring;

  /// A control, in reading order (the order only breaks ties and picks a fallback start).
  void Add(Node* control);
  /// Every child of container is a control, also those added later (a list filling up).
  void AddChildrenOf(Node* container);
  void SetStart(Node* control);
  /// Asked for the start until the player moves; null leaves the first available control.
  void SetStart(std::function<Node*()> pick);
  /// Left and right on this control call adjust(-1 or +1) instead of moving (a slider).
  void SetAdjust(Node* control, std::function<void(int)> adjust);
  /// What Back() does: true when it did something.
  void SetBack(std::function<bool()> back);
  /// Back() presses this control.
  void SetBackControl(Node* control);

  /// The control with the focus now, or null when none can take it.
  Node* focused() const;
  /// Puts the focus on that control (as if the player had moved there).
  void Focus(Node* control);
  /// True when the focus moved or a control was adjusted.
  bool Move(FocusMove move);
  /// Clicks the focused control; false when there is none.
  bool Activate();
  /// Clicks the control as a tap would; false when it cannot take a click now.
  bool Press(Node* control);
  bool Back();

  bool shown() const { return shown_; }
  void SetShown(bool on) { shown_ = on; }

  void LateUpdate() override;
  void OnDrawAfterChildren(DrawList& list) override;

 private:
  struct Box {
    Vec2 min, max;
    Vec2 centre() const { return (min + max) * 0.5f; }
  };
  std::vector<Node*> Controls() const;
  bool Available(Node* n) const;
  Node* StartControl() const;
  Node* Nearest(Node* from, FocusMove move) const;
  static Box ScreenBox(Node* n);
  static bool SameRow(const Box& a, const Box& b);
  void DrawRing(DrawList& list, Node* target) const;

  std::vector<Ref<Node>> controls_, containers_;
  Ref<Node> start_;
  std::function<Node*()> pickStart_;
  std::vector<std::pair<Ref<Node>, std::function<void(int)>>> adjusters_;
  std::function<bool()> back_;
  Ref<Node> focus_;
  bool moved_ = false;  ///< the player has put the focus somewhere
  bool shown_ = false;
  Ref<Node> revealed_;  ///< the control last scrolled into view
  float flash_ = 0;     ///< seconds left of the ring's flash after an activation
};

}  // namespace eng
