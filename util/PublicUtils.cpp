/*
 * Reads the local date from the engine's platform layer and the timestamp from the system clock.
 */
#include "util/PublicUtils.h"

#include <chrono>

#include "engine/Engine.h"

namespace dp {

int PublicUtils::GetDateDay() { return eng::Engine::Get().platform().Today().day; }

std::string PublicUtils::GetDate() {
  // One read supplies all three parts, so they cannot straddle midnight.
  const eng::LocalDate d = eng::Engine::Get().platform().Today();
  return std::to_string(d.year) + "-" + std::to_string(d.month) + "-" + std::to_string(d.day);
}

double PublicUtils::GetTimestamp() {
  using namespace std::chrono;
  return double(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

}  // namespace dp
