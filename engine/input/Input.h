#pragma once
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/Vec2.h"
#include "engine/input/Gamepad.h"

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
/// Touches and the mouse stay separate: a tap is never also a mouse press. Pads are kept in
/// the order they were plugged in; a layer above may turn each pad's state into keys that read
/// exactly as the keyboard's (SetPadKeyMap).
class Input {
 public:
  /// One queued event, as BeginFrame applies it.
  struct Event {
    enum Kind { TouchEv, MouseButton, MouseMove, Key, Scroll, Pad } kind;
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    bool down = false;
    Vec2 pos;  ///< the point, or a scroll's notches
    std::string key;
    PadEvent pad;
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
  /// A pad came, went, or changed a button or a stick. Events of a device that is not
  /// connected are dropped, as are sticks at a value that is not a number.
  void QueuePad(const PadEvent& e);
  void BeginFrame();
  /// Drops every held pointer, key and pad button, and centres the sticks (the application
  /// lost focus, so the releases will never arrive).
  void ReleaseAll();

  /// The keys a pad holds in its present state. Called after each of the pad's events and
  /// once every frame, so a change of what the keys mean (a game loads) takes effect at once.
  /// A key held by a pad and by the keyboard is released only when both have let go; a pad
  /// that leaves lets go of its keys.
  using PadKeyMap = std::function<std::vector<std::string>(const Gamepad&)>;
  void SetPadKeyMap(PadKeyMap map) { padKeyMap_ = std::move(map); }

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
  /// The connected pads, by slot (the order they were plugged in).
  const std::vector<Gamepad>& pads() const { return pads_; }
  /// The pad in that slot (1 = plugged in first), or null.
  const Gamepad* padInSlot(int slot) const;

 private:
  void ApplyTouch(const Event& e);
  void ApplyKey(const Event& e);
  void ApplyPad(const PadEvent& e);
  Gamepad* FindPad(int device);
  /// Holds exactly these keys for the pad, pressing and releasing the difference.
  void SetPadKeys(int device, std::vector<std::string> keys);
  void MapPadKeys(const Gamepad& pad);
  bool HeldByAny(const std::string& key) const;
  void Hold(const std::string& key);
  void LetGo(const std::string& key);

  std::vector<Event> queue_;
  std::vector<Touch> touches_;
  /// Where each finger sits in touches_, so a frame with many events stays linear.
  std::unordered_map<int, size_t> touchIndex_;
  bool mouseDown_ = false, mousePressed_ = false, mouseReleased_ = false;
  Vec2 mousePos_, scroll_;
  std::unordered_set<std::string> keysHeld_, keysPressed_, keysReleased_;
  std::unordered_set<std::string> keyboardHeld_;  ///< keys held by key events, not by pads
  std::vector<Gamepad> pads_;
  std::unordered_map<int, std::vector<std::string>> padKeys_;  ///< device -> keys it holds
  PadKeyMap padKeyMap_;
};

}  // namespace eng
