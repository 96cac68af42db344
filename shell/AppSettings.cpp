/*
 * Fills the two addresses from JSON text and opens an address in the platform's browser, or shows
 * a tip when it is empty.
 */
#include "shell/AppSettings.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "lang/LanguageMg.h"
#include "util/TipsUtil.h"

namespace dp {

bool AppSettings::Load(const std::string& jsonText) {
  // With exceptions off, bad JSON gives a discarded value, which also fails the object test.
  auto j = nlohmann::json::parse(jsonText, nullptr, false);
  if (!j.is_object()) return false;
  auto take = [&j](const char* key, std::string& into) {
    // A missing key or a non-string value keeps the current address.
    if (auto it = j.find(key); it != j.end() && it->is_string()) into = it->get<std::string>();
  };
  take("privacyPolicyUrl", privacyPolicyUrl);
  take("storePageUrl", storePageUrl);
  return true;
}

void AppSettings::Open(const std::string& url, const char* what) {
  if (!url.empty()) {
    eng::Engine::Get().platform().OpenUrl(url);
    return;
  }
  eng::Log::Warning(std::string("no ") + what + " address is set");
  TipsUtil::Instance().Msg(Language::Label(&Language::ILabels::noAddress, "This link is not available yet."));
}

}  // namespace dp
