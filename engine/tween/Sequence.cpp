/*
 * Plays child tweens and callbacks on one timeline. The building methods store each entry in
 * items_ or calls_, plus a step in timeline_ that refers to it by index. ApplyTime walks the steps
 * by start time, seeks the children to their local time and fires the callbacks that are due.
 * Rewinding resets the children and arms the callbacks again.
 */
#include <algorithm>
#include <limits>

#include "engine/tween/Tween.h"

namespace eng {
namespace {
constexpr float kTimeSlack = 1e-5f;  ///< as in Tween: summed frame times fall a hair short
}  // namespace

Sequence& Sequence::Append(TweenRef t) {
  lastStart_ = duration_;
  Place(lastStart_, std::move(t));
  return *this;
}

// Uses the start set by the last Append; Insert and AppendInterval leave it alone.
Sequence& Sequence::Join(TweenRef t) {
  Place(lastStart_, std::move(t));
  return *this;
}

Sequence& Sequence::Insert(float at, TweenRef t) {
  Place(std::max(0.f, at), std::move(t));
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  duration_ += std::max(0.f, seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) { return InsertCallback(duration_, std::move(fn)); }

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
  at = std::max(0.f, at);
  timeline_.push_back({at, true, calls_.size()});
  calls_.push_back({at, std::move(fn)});
  duration_ = std::max(duration_, at);
  timelineDirty_ = true;
  return *this;
}

void Sequence::Place(float at, TweenRef t) {
  // A sequence placed in itself would seek itself without end.
  if (!t || t.get() == this) return;
  t->nested_ = true;
  float length = t->FullDuration();
  if (length < 0) length = t->delay_ + t->duration_;  // an endless tween takes one loop's room
  duration_ = std::max(duration_, at + length);
  timeline_.push_back({at, false, items_.size()});
  items_.push_back({at, std::move(t)});
  timelineDirty_ = true;
}

void Sequence::SortTimeline() {
  // Stable, so entries with the same start run in the order they were placed.
  std::stable_sort(timeline_.begin(), timeline_.end(), [](const Step& a, const Step& b) { return a.at < b.at; });
  timelineDirty_ = false;
}

void Sequence::ApplyTime(float t) {
  if (timelineDirty_) SortTimeline();
  // Index loops and copies: callbacks may place more on this sequence or kill it.
  for (size_t s = 0; s < timeline_.size(); ++s) {
    Step step = timeline_[s];
    if (step.isCall) {
      Call& call = calls_[step.index];
      if (call.done || t < call.at - kTimeSlack) continue;
      // Marked before fn runs, because fn may add calls and so leave this reference dangling.
      call.done = true;
      if (auto fn = call.fn) fn();
    } else {
      Item& item = items_[step.index];
      float local = t - item.at;
      // Skips a child that has not started. One that has is still sought to 0 when time moves back
      // before its start, so it returns to its first value.
      if (local < 0 && item.lastLocal < 0) continue;
      float length = item.tween->FullDuration();
      local = std::clamp(local, 0.f, length >= 0 ? length : std::numeric_limits<float>::max());
      // A finished child stays clamped to its length and is not sought again each frame.
      if (local == item.lastLocal) continue;
      item.lastLocal = local;
      TweenRef child = item.tween;
      if (!child->killed_) child->Seek(local);
    }
    if (killed_) return;
  }
}

// A yoyo plays back over its children, so they are not rewound. Callbacks are armed again only
// when it turns forwards, which keeps those already fired quiet on the way back.
void Sequence::OnLoop(int, bool backwards) {
  if (loopType() != LoopType::Yoyo) {
    RewindItems();
    return;
  }
  if (!backwards)
    for (Call& c : calls_) c.done = false;
}

void Sequence::OnRewind() { RewindItems(); }

void Sequence::RewindItems() {
  // Latest first, so a property shared by several children ends at the earliest one's start.
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    if (it->lastLocal >= 0 && !it->tween->killed_) it->tween->Rewind();
    it->lastLocal = -1;
  }
  for (Call& c : calls_) c.done = false;
}

void Sequence::OnKilled() {
  // Moved out first, so the loop below runs over a list that nothing reached through MarkKilled
  // can change.
  auto items = std::move(items_);
  items_.clear();
  calls_.clear();
  timeline_.clear();
  for (Item& item : items)
    if (!item.tween->killed_) item.tween->MarkKilled(false);
}

}  // namespace eng
