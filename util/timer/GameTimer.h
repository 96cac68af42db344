#pragma once
#include "engine/scene/Component.h"
#include "util/timer/TimerTable.h"

namespace dp {

/// The scene's timer service: one-shot and repeating callbacks in milliseconds of game time
/// or in frames, run once per frame. `Do()` makes a "GameTimer" object on first use.
class GameTimer : public eng::Component {
 public:
  static GameTimer& Do();

  void Once(int delay, TimerHandler h, std::vector<std::any> args = {}) { table_.Create(false, false, delay, std::move(h), std::move(args)); }
  void Loop(int delay, TimerHandler h, std::vector<std::any> args = {}) { table_.Create(false, true, delay, std::move(h), std::move(args)); }
  void FrameOnce(int delay, TimerHandler h, std::vector<std::any> args = {}) { table_.Create(true, false, delay, std::move(h), std::move(args)); }
  void FrameLoop(int delay, TimerHandler h, std::vector<std::any> args = {}) { table_.Create(true, true, delay, std::move(h), std::move(args)); }
  void ClearTimer(const TimerHandler& h) { table_.Clear(h); }
  void ClearAllTimer() { table_.ClearAll(); }
  static int64_t CurrentTime() { return TimerTable::CurrentTime(); }
  size_t PendingCount() const { return table_.PendingCount(); }

  void Update() override { table_.Advance(); }
  void OnDestroy() override;

 private:
  TimerTable table_;
};

}  // namespace dp
