#pragma once
#include <string>

#include "context/PureSingleton.h"

namespace dp {

/// Addresses and switches that are settings rather than code: read from "settings.json" in
/// the data folder when it is there, otherwise these defaults stand.
class AppSettings : public PureSingleton<AppSettings> {
 public:
  std::string privacyPolicyUrl;  ///< web address of the privacy policy; empty until a release sets it
  std::string storePageUrl;      ///< web address of the store page; empty until a release sets it

  /// Takes the fields the text holds; false (and the values unchanged) when it is no object.
  bool Load(const std::string& jsonText);
  /// Opens one of these addresses; an empty one tells the player in a tip instead, so a tap
  /// never goes unanswered. what names the address in the log.
  static void Open(const std::string& url, const char* what);
};

}  // namespace dp
