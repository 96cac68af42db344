#pragma once
#include <cstdint>
#include <map>

#include "engine/input/PointerEvents.h"

namespace eng {

class Input;
class Node;

/// Turns the frame's pointers into UI events. Each finger is independent; the up, click and
/// drag of a pointer reach the element that got its down.
class EventSystem {
 public:
  static constexpr float kDragThreshold = 20.f;  ///< canvas units

  void Process(const Input& input, Node* root);
  /// The topmost hittable node under the point (last drawn first).
  Node* RaycastTop(Node* root, Vec2 point) const;
  /// True when some UI element is under the pointer with that id right now.
  bool IsPointerOverUI(int pointerId) const;
  /// The control that took the press this pointer (kMousePointerId for the mouse) made in the
  /// latest Process: the node whose down, click or drag handler received it, also for a finger
  /// that went down and up within that frame. Null when the pointer did not go down then, or
  /// went down where nothing takes presses (empty space, a picture without handlers). Code that
  /// reads raw presses asks it, to leave what a control has answered to that control.
  Node* PressTaker(int pointerId) const;
  void Reset() {
    pointers_.clear();
    takers_.clear();
    mouseHover_ = {};
  }
  /// How many times the mouse's hover was tested, for checking that a still frame costs none.
  uint64_t hoverRaycasts() const { return hoverRaycasts_; }

 private:
  struct PointerState {
    PointerEventData data;
    Ref<Node> hover;
    bool down = false;
  };
  void Down(PointerState& p, Node* root);
  void Move(PointerState& p, Node* root);
  void Up(PointerState& p, Node* root);
  void UpdateHover(PointerState& p, Node* root);
  void Scroll(PointerState& p, Node* root, Vec2 notches);
  /// What the mouse's hover was last tested against: it only changes when one of these does.
  struct HoverInputs {
    bool valid = false;
    Vec2 position;
    const Node* root = nullptr;
    uint64_t generation = 0;
    bool operator==(const HoverInputs&) const = default;
  };
  std::map<int, PointerState> pointers_;
  std::map<int, Ref<Node>> takers_;  ///< this frame's presses that a control took
  HoverInputs mouseHover_;
  uint64_t hoverRaycasts_ = 0;
};

/// The nearest node from n up whose components include a T; the component found.
template <class T>
T* FindHandler(Node* n, Node** where = nullptr);

}  // namespace eng
