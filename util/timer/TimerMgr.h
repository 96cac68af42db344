#pragma once
#include <vector>

#include "context/PureSingleton.h"
#include "util/timer/TimerTable.h"

namespace dp {

struct IAnimatable {
  virtual ~IAnimatable() = default;
  virtual void AdvanceTime() = 0;
};

/// The timer table of GameTimer held by a plain singleton. It advances only when AdvanceTime
/// is called; the application drives every registered table once per frame (AdvanceAll).
class TimerMgr : public PureSingleton<TimerMgr>, public IAnimatable {
 public:
  TimerMgr();
  ~TimerMgr() override;

  void doOnce(int delay, TimerHandler h, std::vector<std::any> args = {}) { table_.Create(false, false, delay, std::move(h), std::move(args)); }
  void doLoop(int delay, TimerHandler h, std::vector<std::any> args = {}) { table_.Create(false, true, delay, std::move(h), std::move(args)); }
  void doFrameOnce(int delay, TimerHandler h, std::vector<std::any> args = {}) { table_.Create(true, false, delay, std::move(h), std::move(args)); }
  void doFrameLoop(int delay, TimerHandler h, std::vector<std::any> args = {}) { table_.Create(true, true, delay, std::move(h), std::move(args)); }
  void clearTimer(const TimerHandler& h) { table_.Clear(h); }
  void clearAllTimer() { table_.ClearAll(); }
  static int64_t currentTime() { return TimerTable::CurrentTime(); }
  void AdvanceTime() override { table_.Advance(); }

  static std::vector<IAnimatable*>& timerList();
  static void RemoveTimerMgr(TimerMgr* m);
  /// Runs one pass of every registered table.
  static void AdvanceAll();

 private:
  TimerTable table_;
};

}  // namespace dp
