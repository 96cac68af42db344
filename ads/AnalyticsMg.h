#pragma once
#include <cstdint>
#include <string>

#include "context/PureSingleton.h"

namespace eng { class Component; }

namespace dp {

/// Names of the analytics events whose name is the value's name.
enum class EAnalyticsEvent : int32_t {
  Request_ScreenAds = 0, Request_ScreenAdsSucceed, Request_ScreenAdsFail, Time_ScreenAds,
  Request_IncentiveAds, Request_IncentiveSucceed, Request_IncentiveFail, Time_IncentiveAds, Time_OpenAds,
  Switch_Screen, Switch_Screen_Ads, openAds, GameMode_AI, GameMode_User,
  GameType_easy, GameType_normal, GameType_hard, Enter_Game
};
const char* ToString(EAnalyticsEvent e);

/// The only path to analytics. Our stand-in service appends each event as a JSON line to
/// events.jsonl in the user's data folder and reports it to the trace. Once the file reaches
/// kEventsFileMaxBytes it becomes events.1.jsonl (replacing the one before), so the two files
/// together never hold much more than twice that.
class AnalyticsMg : public PureSingleton<AnalyticsMg> {
 public:
  static constexpr const char* kEventsFile = "events.jsonl";
  static constexpr const char* kEventsFileOld = "events.1.jsonl";
  static constexpr std::uintmax_t kEventsFileMaxBytes = 1u << 20;

  bool isLoad = false;
  /// Starts the service's dependency check on owner; it completes on a later frame.
  void Init(eng::Component* owner);
  void LogEvent(const std::string& etname);
  void LogEvent(EAnalyticsEvent e) { LogEvent(ToString(e)); }
  /// When false, the dependency check fails and no event is logged during this run.
  bool dependenciesAvailable = true;
};

/// Starts the social service so the app activation is recorded.
class SocialSdkMg : public PureSingleton<SocialSdkMg> {
 public:
  bool initialised = false;
  int activations = 0;
  void Init();
  void InitCallback();
  void OnHideGame(bool isGameShown);
};

}  // namespace dp
