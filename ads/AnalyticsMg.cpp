/*
 * Sends analytics events to the log, the trace and a size-limited file, and counts activations of
 * the social service. Init starts a routine that sets isLoad a frame later and logs the first
 * event; until then LogEvent drops what it is given.
 */
#include "ads/AnalyticsMg.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/Trace.h"
#include "engine/platform/UserFiles.h"

namespace dp {

const char* ToString(EAnalyticsEvent e) {
  // The enum value is the index, so both lists must keep the same order and length: Enter_Game is
  // 17, the last of 18.
  static constexpr std::array<const char*, 18> kNames = {
      "Request_ScreenAds", "Request_ScreenAdsSucceed", "Request_ScreenAdsFail", "Time_ScreenAds",
      "Request_IncentiveAds", "Request_IncentiveSucceed", "Request_IncentiveFail", "Time_IncentiveAds",
      "Time_OpenAds", "Switch_Screen", "Switch_Screen_Ads", "openAds", "GameMode_AI", "GameMode_User",
      "GameType_easy", "GameType_normal", "GameType_hard", "Enter_Game"};
  return kNames[size_t(e)];
}

namespace {
eng::Routine DependencyCheck(AnalyticsMg* mg) {
  // The wait means dependenciesAvailable is read a frame after Init, so it can still be changed in
  // between.
  co_await eng::NextFrame();
  if (!mg->dependenciesAvailable) {
    eng::Log::Error("analytics: dependencies unavailable");
    co_return;
  }
  eng::Log::Info("analytics: ready");
  mg->isLoad = true;
  mg->LogEvent("Enter_Menu");
}
}  // namespace

void AnalyticsMg::Init(eng::Component* owner) {
  if (owner) owner->StartRoutine(DependencyCheck(this));
}

void AnalyticsMg::LogEvent(const std::string& etname) {
  if (!isLoad) return;
  eng::Log::Info("analytics event " + etname);
  eng::Trace::Emit("analytics", {{"name", etname}});
  const std::string& folder = eng::Engine::Get().options().userFolder;
  if (folder.empty()) return;
  const auto path = std::filesystem::path(folder) / kEventsFile;
  std::error_code ec;
  // The size is tested before writing, so a file can pass the cap by one event. A missing file
  // sets ec and skips the rename.
  if (auto size = std::filesystem::file_size(path, ec); !ec && size >= kEventsFileMaxBytes)
    std::filesystem::rename(path, std::filesystem::path(folder) / kEventsFileOld, ec);
  std::ofstream out(path, std::ios::app);
  // An indent of -1 keeps the event on one line, and the replace handler keeps invalid UTF-8 from
  // throwing.
  out << nlohmann::json{{"name", etname}, {"t", eng::Engine::Get().time().time()}}.dump(
             -1, ' ', false, nlohmann::json::error_handler_t::replace)
      << "\n";
  // Closing first hands the buffered line to the file before the flush.
  out.close();
  eng::FlushUserFiles();
}

void SocialSdkMg::Init() {
  if (initialised) {
    eng::Log::Info("social: already initialised");
    ++activations;
    return;
  }
  eng::Log::Info("social: initialising");
  InitCallback();
}

void SocialSdkMg::InitCallback() {
  initialised = true;
  eng::Log::Info("social: initialised, app activated");
  ++activations;
}

void SocialSdkMg::OnHideGame(bool isGameShown) { eng::Engine::Get().time().SetTimeScale(isGameShown ? 1.f : 0.f); }

}  // namespace dp
