#pragma once
#include <functional>
#include <string>
#include <vector>

#include "context/PureSingleton.h"

namespace dp {

enum class AdFormat { Interstitial, AppOpen, Banner, Native };
const char* ToString(AdFormat f);

/// Our own ad network: a request is answered after the configured delay, filled or not by the
/// fill rate, and a filled ad promotes one of our minigames. The network keeps time with the
/// game's unscaled clock through Update, which the ad layer calls every frame.
class HouseAdNetwork : public PureSingleton<HouseAdNetwork> {
 public:
  struct Ad {
    AdFormat format;
    std::string game;  ///< the catalog name it promotes
  };
  using LoadCallback = std::function<void(bool filled, const Ad& ad)>;

  /// Starts a load; the callback runs from a later Update.
  void Request(AdFormat format, const std::string& unitId, LoadCallback done);
  void Update(double now);
  bool HasPending() const { return !pending_.empty(); }
  void Clear() { pending_.clear(); }

 private:
  struct Pending {
    AdFormat format;
    double due;
    LoadCallback done;
  };
  std::string PickGame() const;
  std::vector<Pending> pending_;
  double now_ = 0;
};

}  // namespace dp
