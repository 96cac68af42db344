/*
 * Switches play on or off, storing the new value before the subscribers run, so they already see
 * play as on.
 */
#include "core/GameMg.h"

#include "engine/base/Trace.h"

namespace dp {

void GameMg::SetIsGameStart(bool value) {
  const bool wasOn = isGameStart;
  isGameStart = value;
  if (!value) {
    if (wasOn) eng::Trace::Emit("play_stop");
    return;
  }
  eng::Trace::Emit("play_start");
  if (!GameStartAfter.Empty()) GameStartAfter();
}

}  // namespace dp
