#pragma once
#include <string>

namespace dp {

/// Advertising and analytics as the host sees them. ads/ provides them and the shell wires them
/// in, so the play state never depends on the ad layer (which itself reads the host).
class HostServices {
 public:
  virtual ~HostServices() = default;
  virtual void LogEvent(const std::string& name) = 0;
  /// The player left a game: an interstitial may be due.
  virtual void IsTriggerInterstitialAd() = 0;

  /// The wired services, or null (a host without them logs nothing and shows no ad).
  static HostServices* Current();
  static void SetCurrent(HostServices* s);
};

}  // namespace dp
