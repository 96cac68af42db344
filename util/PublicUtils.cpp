#include "util/PublicUtils.h"

#include <chrono>
#include <ctime>

namespace dp {
namespace {
std::tm LocalNow() {
  std::time_t t = std::time(nullptr);
  std::tm out{};
  localtime_r(&t, &out);
  return out;
}
}  // namespace

int PublicUtils::GetDateDay() { return LocalNow().tm_mday; }

std::string PublicUtils::GetDate() {
  std::tm t = LocalNow();
  return std::to_string(t.tm_year + 1900) + "-" + std::to_string(t.tm_mon + 1) + "-" + std::to_string(t.tm_mday);
}

double PublicUtils::GetTimestamp() {
  using namespace std::chrono;
  return double(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

}  // namespace dp
