/*
 * Runs delayed and repeating callbacks from a list of pending entries. Create stamps each entry
 * with a due time, in frames or game milliseconds, and Advance, called once per pass, runs those
 * that are due. Callbacks may add or clear timers while Advance walks the list, so it works on
 * copies and corrects its index. Removed entries go to a pool that Create draws from.
 */
#include "util/timer/TimerTable.h"

#include <cstring>

#include "engine/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace dp {
namespace {
// Looks at the ancestors too, since a node inside a subtree being destroyed need not be marked
// itself.
bool NodeLeaving(const eng::Node* n) {
  for (; n; n = n->parent())
    if (n->IsDestroying()) return true;
  return false;
}
}  // namespace

bool TimerHandler::OwnerGone() const {
  if (!bound) return false;
  eng::Object* o = owner.get();
  if (!o) return true;
  if (auto* c = dynamic_cast<const eng::Component*>(o)) return c->IsDestroying() || NodeLeaving(c->node());
  if (auto* n = dynamic_cast<const eng::Node*>(o)) return NodeLeaving(n);
  return false;
}

bool TimerHandler::SameAs(const TimerHandler& o) const {
  // Compares the names' text, not their pointers, so equal names from different places match.
  return target == o.target && std::strcmp(method, o.method) == 0;
}

int64_t TimerTable::CurrentTime() { return static_cast<int64_t>(eng::Engine::Get().time().time() * 1000.0); }

int TimerTable::Create(bool useFrame, bool repeat, int delay, TimerHandler method, std::vector<std::any> args) {
  if (!method || method.OwnerGone()) return 0;
  // Runs before any entry exists, so even a repeating timer runs just once here and never becomes
  // pending.
  if (delay <= 0) {
    method.fn(args);
    return -1;
  }
  Entry e;
  if (!pool_.empty()) {
    e = std::move(pool_.back());
    pool_.pop_back();
  }
  e.delay = delay;
  e.userFrame = useFrame;
  e.repeat = repeat;
  e.method = std::move(method);
  e.args = std::move(args);
  // A frame timer created at frame 10 with delay 3 is due at frame 13.
  e.exeTime = (useFrame ? currFrame_ : CurrentTime()) + delay;
  handlers_.push_back(std::move(e));
  return 1;
}

void TimerTable::Advance() {
  ++currFrame_;
  for (size_t i = 0; i < handlers_.size(); ++i) {
    if (handlers_[i].method.OwnerGone()) {
      // Drop gets the old i; the step back makes the loop visit the entry that moved into this
      // slot. At 0 the unsigned index wraps and ++i brings it back to 0.
      Drop(i--);
      continue;
    }
    int64_t now = handlers_[i].userFrame ? currFrame_ : CurrentTime();
    if (now < handlers_[i].exeTime) continue;
    if (handlers_[i].repeat) {
      // Several runs in one pass when more than one period has passed.
      // A handler may clear itself (or others) while it runs: stop as soon as slot i no longer
      // holds it, and look at slot i again if it shifted under us.
      const TimerHandler self = handlers_[i].method;
      while (i < handlers_.size() && handlers_[i].method.SameAs(self) && handlers_[i].exeTime <= now &&
             !handlers_[i].method.OwnerGone()) {
        // Steps from the due time, not from now, so late passes cause no drift: due at 100 with
        // delay 50 and now 210, it runs three times and is next due at 250.
        handlers_[i].exeTime += handlers_[i].delay;
        auto fn = handlers_[i].method.fn;
        auto args = handlers_[i].args;
        fn(args);
      }
      if (i >= handlers_.size() || !handlers_[i].method.SameAs(self)) --i;
      continue;
    }
    auto method = handlers_[i].method;
    auto args = handlers_[i].args;
    size_t before = handlers_.size();
    // Removed before it runs, so a callback that registers itself again keeps its new timer.
    Clear(method);
    if (handlers_.size() < before) --i;  // the list shifted under us
    method.fn(args);
  }
}

void TimerTable::Clear(const TimerHandler& method) {
  for (size_t i = 0; i < handlers_.size(); ++i) {
    if (!handlers_[i].method.SameAs(method)) continue;
    Drop(i);
    return;
  }
}

void TimerTable::Drop(size_t i) {
  Entry e = std::move(handlers_[i]);
  handlers_.erase(handlers_.begin() + long(i));
  // Releases the callback's captures and the arguments now, not when the record is reused.
  e.clear();
  pool_.push_back(std::move(e));
}

void TimerTable::ClearAll() {
  while (!handlers_.empty()) Clear(handlers_.front().method);
}

}  // namespace dp
