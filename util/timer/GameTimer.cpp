#include "util/timer/GameTimer.h"

#include "context/PureSingleton.h"
#include "engine/base/Object.h"
#include "engine/scene/Node.h"

namespace dp {
namespace {
// The live instance; a handle, so a destroyed timer object is noticed.
struct GameTimerSlot { eng::Ref<GameTimer> instance; };
}  // namespace

GameTimer& GameTimer::Do() {
  auto& slot = AppContext::Current().Get<GameTimerSlot>();
  if (!slot.instance) slot.instance = eng::Node::Create("GameTimer")->AddComponent<GameTimer>();
  return *slot.instance;
}

void GameTimer::OnDestroy() { table_.ClearAll(); }

}  // namespace dp
