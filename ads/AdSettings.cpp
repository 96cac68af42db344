/*
 * Reads the ad settings from local storage, with a default for each key and limits on fill rate
 * and delay.
 */
#include "ads/AdSettings.h"

#include <algorithm>

#include "catalog/LocalStorageUtil.h"

namespace dp {

void AdSettings::Load() {
  enabled = !offForRun && LocalStorageUtil::GetNumber(kEnabled, 1) != 0;
  fillRate = std::clamp(LocalStorageUtil::GetNumber(kFillRate, 1), 0.f, 1.f);
  loadDelay = std::max(0.f, LocalStorageUtil::GetNumber(kLoadDelay, 1.5f));
  failShow = LocalStorageUtil::GetNumber(kFailShow, 0) != 0;
}

}  // namespace dp
