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
  if (Finite(pos)) queue_.push_back({Event::TouchEv, id, phase, false, pos, {}});
}
void Input::QueueMouseButton(bool down, Vec2 pos) {
  if (Finite(pos)) queue_.push_back({Event::MouseButton, 0, {}, down, pos, {}});
}
void Input::QueueMouseMove(Vec2 pos) {
  if (Finite(pos)) queue_.push_back({Event::MouseMove, 0, {}, false, pos, {}});
}
void Input::QueueKey(const std::string& name, bool down) { queue_.push_back({Event::Key, 0, {}, down, {}, name}); }

void Input::QueueScroll(Vec2 notches) {
  if (Finite(notches)) queue_.push_back({Event::Scroll, 0, {}, false, notches, {}});
}

void Input::BeginFrame() {
  // Touches that ended last frame are gone; the others rest unless an event moves them.
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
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
  auto events = std::move(queue_);
  queue_.clear();
  for (auto& e : events) {
    if (onApplied) onApplied(e);
    switch (e.kind) {
      case Event::TouchEv: ApplyTouch(e); break;
      case Event::MouseButton:
        mousePos_ = e.pos;
        if (e.down && !mouseDown_) mousePressed_ = true;
        if (!e.down && mouseDown_) mouseReleased_ = true;
        mouseDown_ = e.down;
        break;
      case Event::MouseMove: mousePos_ = e.pos; break;
      case Event::Key: ApplyKey(e); break;
      case Event::Scroll: scroll_ += e.pos; break;
    }
  }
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
    touchIndex_[e.id] = touches_.size();
    touches_.push_back({e.id, e.pos, {}, TouchPhase::Began, true});
    return;
  }
  if (it == touches_.end()) return;  // move or up of a finger we never saw go down
  it->deltaPosition += e.pos - it->position;
  it->position = e.pos;
  if (e.phase == TouchPhase::Ended) it->phase = TouchPhase::Ended;
  else if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
}

void Input::ApplyKey(const Event& e) {
  if (e.down) {
    if (keysHeld_.insert(e.key).second) keysPressed_.insert(e.key);
  } else if (keysHeld_.erase(e.key)) {
    keysReleased_.insert(e.key);
  }
}

void Input::ReleaseAll() {
  for (auto& t : touches_) t.phase = TouchPhase::Ended;
  if (mouseDown_) mouseReleased_ = true;
  mouseDown_ = false;
  for (auto& k : keysHeld_) keysReleased_.insert(k);
  keysHeld_.clear();
}

}  // namespace eng
