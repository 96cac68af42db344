#include "core/GameMg.h"

#include "engine/base/Trace.h"

namespace dp {

void GameMg::SetIsGameStart(bool value) {
  isGameStart = value;
  if (!value) return;
  eng::Trace::Emit("play_start");
  if (!GameStartAfter.Empty()) GameStartAfter();
}

}  // namespace dp
