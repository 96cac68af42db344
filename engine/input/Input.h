#pragma once
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/Vec2.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int id = 0;
  Vec2 position;       ///< canvas point (origin bottom-left, y up)
  Vec2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
  /// The finger went down this frame. Stays true when it also lifted within the same frame
  /// (phase Ended), so a quick tap at a low frame rate still counts as a press.
  bool began = false;
};

/// Pointer and key state for the frame. Backends (SDL events, the script, the monkey) queue
/// raw events; BeginFrame applies them so the whole frame sees one consistent state.
/// Touches and the mouse stay separate: a tap is never also a mouse press.
class Input {
 public:
  /// One queued event, as BeginFrame applies it.
  struct Event {
    enum Kind { TouchEv, MouseButton, MouseMove, Key, Scroll } kind;
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    bool down = false;
    Vec2 pos;  ///< the point, or a scroll's notches
    std::string key;
  };
  /// Told of every event in the order BeginFrame applies it (a session recording), so what is
  /// seen is what the frame got, whichever backend queued it.
  std::function<void(const Event&)> onApplied;

  // --- feeding (backends)
  void QueueTouch(int id, TouchPhase phase, Vec2 pos);
  void QueueMouseButton(bool down, Vec2 pos);
  void QueueMouseMove(Vec2 pos);
  void QueueKey(const std::string& name, bool down);
  /// A wheel or touchpad scroll in notches; positive y shows what lies above, as a wheel
  /// turned away from the player does.
  void QueueScroll(Vec2 notches);
  void BeginFrame();
  /// Drops every held pointer and key (the application lost focus).
  void ReleaseAll();

  // --- queries
  const std::vector<Touch>& touches() const { return touches_; }
  int touchCount() const { return int(touches_.size()); }
  bool GetMouseButton() const { return mouseDown_; }
  bool GetMouseButtonDown() const { return mousePressed_; }
  bool GetMouseButtonUp() const { return mouseReleased_; }
  Vec2 mousePosition() const { return mousePos_; }
  /// The frame's wheel and touchpad scrolling, in notches, summed over its events.
  Vec2 scrollDelta() const { return scroll_; }
  /// Key names as SDL names them, lower case: "a", "space", "return", "left", "escape"...
  bool GetKey(const std::string& name) const { return keysHeld_.count(name) > 0; }
  bool GetKeyDown(const std::string& name) const { return keysPressed_.count(name) > 0; }
  bool GetKeyUp(const std::string& name) const { return keysReleased_.count(name) > 0; }
  bool AnyKeyDown() const { return !keysPressed_.empty(); }
  const std::unordered_set<std::string>& keysPressed() const { return keysPressed_; }

 private:
  void ApplyTouch(const Event& e);
  void ApplyKey(const Event& e);

  std::vector<Event> queue_;
  std::vector<Touch> touches_;
  /// Where each finger sits in touches_, so a frame with many events stays linear.
  std::unordered_map<int, size_t> touchIndex_;
  bool mouseDown_ = false, mousePressed_ = false, mouseReleased_ = false;
  Vec2 mousePos_, scroll_;
  std::unordered_set<std::string> keysHeld_, keysPressed_, keysReleased_;
};

}  // namespace eng
