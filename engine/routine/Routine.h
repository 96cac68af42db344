#pragma once
#include <functional>
#include <memory>

#include "engine/routine/Coroutine.h"

namespace eng {

class Component;
struct RoutineState;

/// The return type of a routine: a C++20 coroutine that waits across frames with
/// `co_await WaitSeconds(s)`, `NextFrame()`, `WaitFrames(n)`, `WaitUntil(pred)`, or another
/// routine. Routines run on the main thread, after the frame's updates.
///
/// Write routines as member functions or free functions taking their data by value: a
/// coroutine lambda's captures do not live in the coroutine frame.
class Routine {
 public:
  enum class Wait { None, Seconds, RealSeconds, Frames, Until, Child };

  struct promise_type {
    Wait wait = Wait::None;
    double wakeTime = 0;
    long resumeFrame = 0;
    long suspendFrame = 0;
    std::function<bool()> until;
    std::weak_ptr<RoutineState> child;
    RoutineState* self = nullptr;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();

  Handle Release() { auto h = h_; h_ = nullptr; return h; }

  // Awaiting a routine runs it as a child and resumes when it has finished.
  bool await_ready() const noexcept { return false; }
  void await_suspend(Handle parent);
  void await_resume() const noexcept {}

 private:
  Handle h_ = nullptr;
};

/// Refers to a started routine; empty once it has finished or was stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
  bool Running() const;
  void Stop();
  explicit operator bool() const { return Running(); }

 private:
  std::weak_ptr<RoutineState> state_;
};

struct WaitSeconds {
  float seconds;
  bool realtime = false;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
inline WaitSeconds WaitRealSeconds(float s) { return {s, true}; }

struct WaitFrames {
  int frames = 1;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
inline WaitFrames NextFrame() { return {1}; }

struct WaitUntil {
  // g++ 12 may destroy a temporary awaiter twice when it is awaited directly, so await a named
  // WaitUntil (`WaitUntil ready(pred); co_await ready;`) whose predicate owns nothing.
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  std::function<bool()> predicate;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

}  // namespace eng
