#pragma once
#include "engine/scene/Component.h"

namespace dp {

/// Advances every TimerMgr table once per frame; the main scene carries one.
class TimerMgrDriver : public eng::Component {
 public:
  void Update() override;
};

}  // namespace dp
