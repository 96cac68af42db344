#pragma once
#include <string>

#include "context/PureSingleton.h"

namespace dp {

/// How our house-ad network behaves, read from the settings store at start-up, so every path
/// of the ad moments can be produced: ads on or off, how often a request is filled, how long a
/// load takes, and whether showing fails.
class AdSettings : public PureSingleton<AdSettings> {
 public:
  static constexpr const char* kEnabled = "AdsEnabled";     ///< 0 switches every ad off
  static constexpr const char* kFillRate = "AdsFillRate";   ///< 0..1, share of loads that succeed
  static constexpr const char* kLoadDelay = "AdsLoadDelay"; ///< seconds a load takes
  static constexpr const char* kFailShow = "AdsFailShow";   ///< 1 makes every show fail

  bool enabled = true;
  bool offForRun = false;  ///< every ad off for this run whatever the store says; never stored
  float fillRate = 1;
  float loadDelay = 1.5f;
  bool failShow = false;
  std::string keyword = "party games";  ///< carried by every request

  void Load();
};

}  // namespace dp
