#pragma once
#include <string>

#include "context/PureSingleton.h"

namespace dp {

/// Number texts shown on screen.
class NumberUtil : public PureSingleton<NumberUtil> {
 public:
  /// The two-digit score text: 7 -> "07", 12 -> "12"; negative values plainly ("-1").
  static std::string NumToStringShow(int val);
  /// "MM:SS" of (val mod 3600) seconds; negative values count as 0.
  static std::string NumToTimeF(int val);
  /// "HH:MM" of val seconds.
  static std::string NumToTimeH(int val);
};

}  // namespace dp
