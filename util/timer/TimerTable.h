#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/Object.h"

namespace dp {

/// A timer callback. Timers are identified by callback: the same target object and the same
/// method name make the same callback, as a bound member function would.
///
/// A callback whose target is a scene object (a component, a node) is bound to it: once that
/// object is destroyed, or is being destroyed with its minigame, the pending timer is dropped
/// without running, so a callback never reaches a component that is gone.
struct TimerHandler {
  const void* target = nullptr;
  const char* method = "";
  std::function<void(const std::vector<std::any>&)> fn;
  eng::Ref<eng::Object> owner;  ///< set for callbacks bound to a scene object
  bool bound = false;

  /// A callback without arguments, on a plain target.
  static TimerHandler Of(const void* target, const char* method, std::function<void()> f) {
    TimerHandler h;
    h.target = target;
    h.method = method;
    h.fn = [f = std::move(f)](const std::vector<std::any>&) { f(); };
    return h;
  }
  /// A callback without arguments, bound to a scene object.
  static TimerHandler Of(const eng::Object* owner, const char* method, std::function<void()> f) {
    TimerHandler h = Of(static_cast<const void*>(owner), method, std::move(f));
    h.owner = const_cast<eng::Object*>(owner);
    h.bound = true;
    return h;
  }
  bool SameAs(const TimerHandler& o) const;
  /// True when the callback was bound and its owner is gone or on its way out.
  bool OwnerGone() const;
  explicit operator bool() const { return static_cast<bool>(fn); }
};

/// The timer table shared by GameTimer (a scene component) and TimerMgr (a plain singleton):
/// delayed and repeating callbacks in milliseconds of game time or in frames.
class TimerTable {
 public:
  struct Entry {
    int delay = 0;
    bool repeat = false;
    bool userFrame = false;
    int64_t exeTime = 0;
    TimerHandler method;
    std::vector<std::any> args;
    void clear() { method = {}; args.clear(); }
  };

  /// Registers a timer; a delay of 0 or less runs it at once. Returns -1 when it ran at once,
  /// 0 when there was no callback, 1 when it was registered.
  int Create(bool useFrame, bool repeat, int delay, TimerHandler method, std::vector<std::any> args = {});
  /// One pass: advances the frame counter and runs what is due. Timers whose owner is gone are
  /// dropped unrun.
  void Advance();
  /// Cancels the earliest pending timer with that callback.
  void Clear(const TimerHandler& method);
  void ClearAll();
  size_t PendingCount() const { return handlers_.size(); }
  int currFrame() const { return currFrame_; }
  /// Scaled game time in whole milliseconds.
  static int64_t CurrentTime();

 private:
  /// Takes the pending timer at i out of the list and keeps its record for reuse.
  void Drop(size_t i);

  std::vector<Entry> pool_;
  std::vector<Entry> handlers_;
  int currFrame_ = 0;
};

}  // namespace dp
