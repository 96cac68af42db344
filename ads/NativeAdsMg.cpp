/*
 * Loads a native ad and shows it as an icon that can be tapped. Start hides the icon and sends the
 * request, or leaves that to the init signal if the network is not ready. The network's answer
 * only stores the ad and raises nativeAdLoaded; the next Update draws it.
 */
#include "ads/NativeAdsMg.h"

#include "ads/AdsMg.h"
#include "ads/FullScreenAdsMg.h"
#include "core/DialogService.h"
#include "engine/base/Log.h"
#include "engine/base/Trace.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace dp {

void NativeAdsMg::Start() {
  if (icon) icon->node()->SetActive(false);
  if (auto* button = icon ? icon->node()->GetComponent<eng::Button>() : nullptr)
    button->onClick.Add([this] { OnTap(); });
  auto& ads = AdsMg::Instance();
  if (!ads.Enabled()) return;
  if (ads.IsAdsInitEnd) RequestNativeAd();
  else initSubscription_ = ads.AdsInitEndCallback.Add([this] { RequestNativeAd(); });
}

void NativeAdsMg::OnDestroy() {
  // The subscribed lambda holds this, so it must be removed before the component goes. Zero means
  // that Start did not subscribe.
  if (initSubscription_) AdsMg::Instance().AdsInitEndCallback.Remove(initSubscription_);
}

void NativeAdsMg::RequestNativeAd() {
  // The request can outlive the screen, so the callback holds a Ref it can test instead of a bare
  // this.
  eng::Ref<NativeAdsMg> self = this;
  HouseAdNetwork::Instance().Request(AdFormat::Native, FullScreenAdsMg::Instance().nativeId, [self](bool filled, const auto& ad) {
    if (!self) return;  // the screen closed while the ad was on its way
    if (!filled) {
      eng::Log::Warning("native ad failed to load: no fill");
      return;
    }
    self->nativeAd = ad;
    self->nativeAdLoaded = true;
  });
}

void NativeAdsMg::OnTap() {
  if (!nativeAd) return;
  eng::Trace::Emit("ad", {{"format", ToString(AdFormat::Native)}, {"action", "clicked"}, {"name", nativeAd->game}});
  auto data = std::make_shared<IOpenDialogData>();
  data->GameInfo = std::make_shared<IGameInfoDialog>(nativeAd->game);
  if (auto* dialogs = DialogService::Current()) dialogs->OpenDialog(ActivityUrls::GameInfo, false, data);
}

void NativeAdsMg::Update() {
  if (!nativeAdLoaded) return;
  // Cleared before the checks, so a missing icon is reported once and not every frame.
  nativeAdLoaded = false;
  if (!icon || !nativeAd) {
    eng::Log::Warning("native ad has no icon to show in");
    return;
  }
  icon->SetPicture("GameSkin/" + nativeAd->game);
  icon->node()->SetActive(true);
}

}  // namespace dp
