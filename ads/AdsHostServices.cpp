/*
 * Forwards the host's event and interstitial calls unchanged to the analytics and advertising
 * singletons.
 */
#include "ads/AdsHostServices.h"

#include "ads/AdsMg.h"
#include "ads/AnalyticsMg.h"

namespace dp {

void AdsHostServices::LogEvent(const std::string& name) { AnalyticsMg::Instance().LogEvent(name); }
void AdsHostServices::IsTriggerInterstitialAd() { AdsMg::Instance().IsTriggerInterstitialAd(); }

}  // namespace dp
