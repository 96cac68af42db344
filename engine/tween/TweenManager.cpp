/*
 * Steps the running tweens once per frame and drops the dead ones. Additions during a pass wait in
 * a second list and removals wait for Compact after the loop, so the index stays valid while
 * callbacks run.
 */
#include <algorithm>

#include "engine/tween/Tween.h"

namespace eng {

void TweenManager::Add(TweenRef t) {
  if (t) (updating_ ? adding_ : tweens_).push_back(std::move(t));
}

void TweenManager::Update(float dt, float unscaledDt) {
  updating_ = true;
  // An index loop over copies: callbacks may add tweens (they wait in adding_), kill tweens or
  // clear the whole list while this runs.
  for (size_t i = 0; i < tweens_.size(); ++i) {
    TweenRef t = tweens_[i];
    if (!t || t->nested_) continue;
    t->Advance(t->unscaled() ? unscaledDt : dt);
  }
  updating_ = false;
  Compact();
  std::move(adding_.begin(), adding_.end(), std::back_inserter(tweens_));
  adding_.clear();
}

int TweenManager::KillTarget(const Object* target, bool complete) {
  if (!target) return 0;
  // Collected first, because Kill can run callbacks that add tweens and so reallocate the lists
  // being walked.
  std::vector<TweenRef> hit;
  for (const auto* list : {&tweens_, &adding_})
    for (const TweenRef& t : *list)
      if (t->target() == target && t->IsActive() && !t->nested_ && t->TargetAlive()) hit.push_back(t);
  for (const TweenRef& t : hit) t->Kill(complete);
  if (!updating_) Compact();
  return int(hit.size());
}

void TweenManager::Clear() {
  // The lists are emptied before any tween is marked killed.
  auto all = std::move(tweens_);
  all.insert(all.end(), adding_.begin(), adding_.end());
  tweens_.clear();
  adding_.clear();
  for (const TweenRef& t : all)
    if (t->IsActive()) t->MarkKilled(false);
}

void TweenManager::Compact() {
  // Tweens placed in a sequence leave too; the sequence's own reference keeps them alive.
  std::erase_if(tweens_, [](const TweenRef& t) { return !t->IsActive() || t->nested_; });
}

}  // namespace eng
