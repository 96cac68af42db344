/*
 * Keeps the list of timer tables in the current AppContext. A TimerMgr enters it on construction
 * and leaves it on destruction, and AdvanceAll gives each listed table one pass.
 */
#include "util/timer/TimerMgr.h"

#include <algorithm>

namespace dp {
namespace {
struct TimerListSlot { std::vector<IAnimatable*> list; };
}

TimerMgr::TimerMgr() { timerList().push_back(this); }
TimerMgr::~TimerMgr() { RemoveTimerMgr(this); }

std::vector<IAnimatable*>& TimerMgr::timerList() { return AppContext::Current().Get<TimerListSlot>().list; }

void TimerMgr::RemoveTimerMgr(TimerMgr* m) { std::erase(timerList(), static_cast<IAnimatable*>(m)); }

void TimerMgr::AdvanceAll() {
  auto list = timerList();  // a pass may add or remove tables
  for (auto* a : list) a->AdvanceTime();
}

}  // namespace dp
