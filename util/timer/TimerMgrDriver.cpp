#include "util/timer/TimerMgrDriver.h"

#include "util/timer/TimerMgr.h"

namespace dp {

void TimerMgrDriver::Update() {
  TimerMgr::Instance();  // the shared table exists, so effects can rely on it
  TimerMgr::AdvanceAll();
}

}  // namespace dp
