#pragma once
#include "context/PureSingleton.h"
#include "core/HostServices.h"

namespace dp {

/// The host's view of advertising and analytics, served by AdsMg and AnalyticsMg.
class AdsHostServices : public HostServices, public PureSingleton<AdsHostServices> {
 public:
  void LogEvent(const std::string& name) override;
  void IsTriggerInterstitialAd() override;
};

}  // namespace dp
