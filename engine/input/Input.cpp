/*
 * Collects input events as they arrive and turns them into one consistent state per frame. The
 * Queue methods only store events in queue_; BeginFrame clears last frame's edges, applies the
 * queued events in order and then maps each pad to keys once more. A key may be held by the
 * keyboard and by several pads at once, so keysHeld_ is the union of keyboardHeld_ and padKeys_,
 * and Hold and LetGo report an edge only when that union changes.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// A nan or infinite point from any backend would reach the game's physics and geometry; it
// is no place on the screen, so the event is dropped.
bool Finite(Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }
}  // namespace

void Input::QueueTouch(int id, TouchPhase phase, Vec2 pos) {
  if (Finite(pos)) queue_.push_back({Event::TouchEv, id, phase, false, pos, {}, {}});
}
void Input::QueueMouseButton(bool down, Vec2 pos) {
  if (Finite(pos)) queue_.push_back({Event::MouseButton, 0, {}, down, pos, {}, {}});
}
void Input::QueueMouseMove(Vec2 pos) {
  if (Finite(pos)) queue_.push_back({Event::MouseMove, 0, {}, false, pos, {}, {}});
}
void Input::QueueKey(const std::string& name, bool down) { queue_.push_back({Event::Key, 0, {}, down, {}, name, {}}); }

void Input::QueueScroll(Vec2 notches) {
  if (Finite(notches)) queue_.push_back({Event::Scroll, 0, {}, false, notches, {}, {}});
}

void Input::QueuePad(const PadEvent& e) {
  // ApplyPad reads value for axis events alone, so the other kinds need no check.
  if (e.kind != PadEvent::Axis || std::isfinite(e.value)) queue_.push_back({Event::Pad, 0, {}, false, {}, {}, e});
}

void Input::BeginFrame() {
  // Touches that ended last frame are gone; the others rest unless an event moves them.
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
  // The index holds positions in touches_, which the erase above may have shifted, so it is
  // rebuilt.
  touchIndex_.clear();
  for (size_t i = 0; i < touches_.size(); ++i) {
    touches_[i].phase = TouchPhase::Stationary;
    touches_[i].began = false;
    touches_[i].deltaPosition = {};
    touchIndex_[touches_[i].id] = i;
  }
  mousePressed_ = mouseReleased_ = false;
  keysPressed_.clear();
  keysReleased_.clear();
  scroll_ = {};
  for (auto& p : pads_) p.pressed.fill(false), p.released.fill(false);
  // Taken out first, so an event queued from onApplied waits for the next frame.
  auto events = std::move(queue_);
  queue_.clear();
  for (auto& e : events) {
    if (onApplied) onApplied(e);
    switch (e.kind) {
      case Event::TouchEv: ApplyTouch(e); break;
      case Event::MouseButton:
        mousePos_ = e.pos;
        // Edges come from a change of state, so a repeated down is no new press, while a down and
        // up in one frame set both flags.
        if (e.down && !mouseDown_) mousePressed_ = true;
        if (!e.down && mouseDown_) mouseReleased_ = true;
        mouseDown_ = e.down;
        break;
      case Event::MouseMove: mousePos_ = e.pos; break;
      case Event::Key: ApplyKey(e); break;
      case Event::Scroll: scroll_ += e.pos; break;
      case Event::Pad: ApplyPad(e.pad); break;
    }
  }
  for (const auto& p : pads_) MapPadKeys(p);
}

void Input::ApplyTouch(const Event& e) {
  auto found = touchIndex_.find(e.id);
  auto it = found == touchIndex_.end() ? touches_.end() : touches_.begin() + std::ptrdiff_t(found->second);
  if (e.phase == TouchPhase::Began) {
    if (it != touches_.end() && it->phase != TouchPhase::Ended) {
      it->deltaPosition += e.pos - it->position;
      it->position = e.pos;
      return;  // a repeated down of a held finger is a move
    }
    // An ended touch with this id may still be listed this frame; the index now leads to the new
    // one and both are reported.
    touchIndex_[e.id] = touches_.size();
    touches_.push_back({e.id, e.pos, {}, TouchPhase::Began, true});
    return;
  }
  if (it == touches_.end()) return;  // move or up of a finger we never saw go down
  it->deltaPosition += e.pos - it->position;
  it->position = e.pos;
  // An up in the frame of the down replaces the phase but leaves began true, which is how
  // EventSystem sees both.
  if (e.phase == TouchPhase::Ended) it->phase = TouchPhase::Ended;
  else if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
}

void Input::ApplyKey(const Event& e) {
  if (e.down) {
    keyboardHeld_.insert(e.key);
    Hold(e.key);
  } else if (keyboardHeld_.erase(e.key)) {
    LetGo(e.key);
  }
}

bool Input::HeldByAny(const std::string& key) const {
  if (keyboardHeld_.count(key)) return true;
  for (const auto& [device, keys] : padKeys_)
    if (std::find(keys.begin(), keys.end(), key) != keys.end()) return true;
  return false;
}

void Input::Hold(const std::string& key) {
  if (keysHeld_.insert(key).second) keysPressed_.insert(key);
}

// The caller must drop its own hold first, or HeldByAny would still find it. A key held by
// keyboard and pad is released only when the second of them lets go.
void Input::LetGo(const std::string& key) {
  if (!HeldByAny(key) && keysHeld_.erase(key)) keysReleased_.insert(key);
}

Gamepad* Input::FindPad(int device) {
  auto it = std::find_if(pads_.begin(), pads_.end(), [device](const Gamepad& p) { return p.device == device; });
  return it == pads_.end() ? nullptr : &*it;
}

const Gamepad* Input::padInSlot(int slot) const {
  auto it = std::find_if(pads_.begin(), pads_.end(), [slot](const Gamepad& p) { return p.slot == slot; });
  return it == pads_.end() ? nullptr : &*it;
}

void Input::ApplyPad(const PadEvent& e) {
  Gamepad* pad = FindPad(e.device);
  if (e.kind == PadEvent::Connect) {
    if (pad) return;
    // The lowest free slot, so a pad plugged back in after a drop takes its old side again.
    int slot = 1;
    // pads_ is kept sorted by slot, which this search relies on: with slots 1 and 3 taken it stops
    // at 3 and inserts slot 2 before it.
    auto at = pads_.begin();
    for (; at != pads_.end() && at->slot == slot; ++at) ++slot;
    Gamepad fresh;
    fresh.device = e.device;
    fresh.slot = slot;
    pads_.insert(at, fresh);
    return;
  }
  if (!pad) return;
  if (e.kind == PadEvent::Disconnect) {
    // Copied because after the erase pad points at another element or past the end.
    const int device = pad->device;
    pads_.erase(pads_.begin() + (pad - pads_.data()));
    // An empty list lets go of the keys this pad held.
    SetPadKeys(device, {});
    padKeys_.erase(device);
    return;
  }
  if (e.kind == PadEvent::Button) {
    if (e.button >= PadButton::Count) return;
    const auto b = size_t(e.button);
    if (e.down && !pad->held[b]) pad->pressed[b] = true;
    if (!e.down && pad->held[b]) pad->released[b] = true;
    pad->held[b] = e.down;
  } else {
    if (e.axis >= PadAxis::Count) return;
    pad->axes[size_t(e.axis)] = std::clamp(e.value, -1.f, 1.f);
  }
  MapPadKeys(*pad);
}

void Input::MapPadKeys(const Gamepad& pad) {
  if (padKeyMap_) SetPadKeys(pad.device, padKeyMap_(pad));
}

// Works by difference: from {a, b} to {b, c}, c is pressed, a is let go and b sees no edge. The
// new list is stored before LetGo runs, since HeldByAny reads it.
void Input::SetPadKeys(int device, std::vector<std::string> keys) {
  std::vector<std::string> old = std::move(padKeys_[device]);
  padKeys_[device] = keys;
  for (const auto& k : keys)
    if (std::find(old.begin(), old.end(), k) == old.end()) Hold(k);
  for (const auto& k : old)
    if (std::find(keys.begin(), keys.end(), k) == keys.end()) LetGo(k);
}

// Pads stay connected and keep their slots. The release marks last until the next BeginFrame,
// which clears them and removes the ended touches.
void Input::ReleaseAll() {
  for (auto& t : touches_) t.phase = TouchPhase::Ended;
  if (mouseDown_) mouseReleased_ = true;
  mouseDown_ = false;
  for (auto& p : pads_) {
    for (size_t b = 0; b < p.held.size(); ++b)
      if (p.held[b]) p.released[b] = true;
    p.held.fill(false);
    p.axes.fill(0.f);
  }
  keyboardHeld_.clear();
  padKeys_.clear();
  for (auto& k : keysHeld_) keysReleased_.insert(k);
  keysHeld_.clear();
}

}  // namespace eng
