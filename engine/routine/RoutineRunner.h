/*
 * Declares the runner and the record it shares with routine handles, which watch the record weakly
 * while the runner keeps it alive.
 */
#pragma once
#include <memory>
#include <vector>

#include "engine/routine/Routine.h"

namespace eng {

struct RoutineState {
  // Null once the coroutine frame has been destroyed.
  Routine::Handle handle;
  Component* owner = nullptr;
  std::weak_ptr<bool> ownerAlive;
  bool done = false;
  bool running = false;
};

/// Steps every live routine once per frame, in the order they were started.
class RoutineRunner {
 public:
  ~RoutineRunner();
  std::shared_ptr<RoutineState> Start(Routine routine, Component* owner);
  void Step(long frame, double time, double realTime);
  void StopAll(const Component* owner);
  void Stop(RoutineState& state);
  // Includes finished routines until the next Step removes them.
  size_t Count() const { return states_.size(); }

 private:
  bool Ready(RoutineState& s, long frame, double time, double realTime) const;
  void Resume(RoutineState& s);
  void Finish(RoutineState& s);
  std::vector<std::shared_ptr<RoutineState>> states_;
};

}  // namespace eng
