#include "shell/AppSettings.h"

#include <nlohmann/json.hpp>

namespace dp {

bool AppSettings::Load(const std::string& jsonText) {
  auto j = nlohmann::json::parse(jsonText, nullptr, false);
  if (!j.is_object()) return false;
  auto take = [&j](const char* key, std::string& into) {
    if (auto it = j.find(key); it != j.end() && it->is_string()) into = it->get<std::string>();
  };
  take("privacyPolicyUrl", privacyPolicyUrl);
  take("storePageUrl", storePageUrl);
  return true;
}

}  // namespace dp
