/*
 * Holds at most one full-screen ad with its close callback: showing stores both, closing clears
 * both and then runs the callback.
 */
#include "ads/AdDisplay.h"

#include "ads/AdSettings.h"
#include "engine/base/Trace.h"

namespace dp {

bool AdDisplay::ShowFullScreen(const HouseAdNetwork::Ad& ad, std::function<void()> onClosed) {
  if (AdSettings::Instance().failShow || fullScreen_) {
    eng::Trace::Emit("ad", {{"format", ToString(ad.format)}, {"action", "show_failed"}});
    return false;
  }
  fullScreen_ = ad;
  onClosed_ = std::move(onClosed);
  eng::Trace::Emit("ad", {{"format", ToString(ad.format)}, {"action", "shown"}, {"name", ad.game}});
  return true;
}

void AdDisplay::CloseFullScreen() {
  if (!fullScreen_) return;
  eng::Trace::Emit("ad", {{"format", ToString(fullScreen_->format)}, {"action", "closed"}});
  fullScreen_.reset();
  // The ad and the member are emptied before the call, so the callback may put up another
  // full-screen ad without losing it.
  auto done = std::move(onClosed_);
  onClosed_ = nullptr;
  if (done) done();
}

}  // namespace dp
