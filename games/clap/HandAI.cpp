#include "games/clap/HandAI.h"

#include <algorithm>

#include "engine/Engine.h"
#include "games/clap/ClapHandsTuning.h"

namespace ClapHandsGame {
namespace {
float Draw(Seconds range) {
  // A fixed wait takes no draw, so the easy computer leaves the random sequence alone.
  if (range.min == range.max) return range.min;
  return eng::Engine::Get().random().RangeFloat(range.min, range.max);
}
}  // namespace

HandAI::HandAI(int level) : AILevel(std::clamp(level, 0, 2)) {}

bool HandAI::ExcuteHide() {
  return eng::Engine::Get().random().RangeInclusive(0, 99) < kTuning.defenceChance[AILevel];
}

float HandAI::ExcuteHideTime() { return Draw(ExcuteHide() ? kTuning.hideDelaySucceed : kTuning.hideDelayFail); }

float HandAI::ExcuteAttackTime() { return Draw(kTuning.attackWait[AILevel]); }

}  // namespace ClapHandsGame
