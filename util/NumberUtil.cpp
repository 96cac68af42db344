/*
 * Turns whole numbers into padded score and clock texts, with no state kept between calls.
 */
#include "util/NumberUtil.h"

#include <algorithm>
#include <cstdio>

namespace dp {
namespace {
std::string TwoDigits(int v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", v);
  return buf;
}
}  // namespace

std::string NumberUtil::NumToStringShow(int val) {
  if (val < 0) return std::to_string(val);
  return val <= 9 ? "0" + std::to_string(val) : std::to_string(val);
}

std::string NumberUtil::NumToTimeF(int val) {
  // 3725 leaves 125 once the full hour is dropped, which gives "02:05".
  int s = std::max(0, val) % 3600;
  return TwoDigits(s / 60) + ":" + TwoDigits(s % 60);
}

std::string NumberUtil::NumToTimeH(int val) {
  // Leftover seconds are dropped and hours do not wrap at 24: 90000 gives "25:00".
  int minutes = std::max(0, val / 60);
  int hours = std::max(0, minutes / 60);
  return TwoDigits(hours) + ":" + TwoDigits(minutes % 60);
}

}  // namespace dp
