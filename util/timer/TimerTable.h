#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <vector>

namespace dp {

/// A timer callback. Timers are identified by callback: the same target object and the same
/// method name make the same callback, as a bound member function would.
struct TimerHandler {
  const void* target = nullptr;
  const char* method = "";
  std::function<void(const std::vector<std::any>&)> fn;

  /// A callback without arguments.
  static TimerHandler Of(const void* target, const char* method, std::function<void()> f) {
    return {target, method, [f = std::move(f)](const std::vector<std::any>&) { f(); }};
  }
  bool SameAs(const TimerHandler& o) const;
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
  /// One pass: advances the frame counter and runs what is due.
  void Advance();
  /// Cancels the earliest pending timer with that callback.
  void Clear(const TimerHandler& method);
  void ClearAll();
  size_t PendingCount() const { return handlers_.size(); }
  int currFrame() const { return currFrame_; }
  /// Scaled game time in whole milliseconds.
  static int64_t CurrentTime();

 private:
  std::vector<Entry> pool_;
  std::vector<Entry> handlers_;
  int currFrame_ = 0;
};

}  // namespace dp
