#include "shell/UIMg.h"

#include "ads/AdDisplay.h"
#include "ads/AdsMg.h"
#include "ads/AnalyticsMg.h"
#include "catalog/ConfigData.h"
#include "catalog/GameConfig.h"
#include "core/GameBoxMg.h"
#include "core/GameMg.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/Trace.h"
#include "engine/scene/Node.h"
#include "lang/LanguageMg.h"
#include "shell/ViewBase.h"
#include "util/SoundUtil.h"

namespace dp {
namespace {
struct UiSlot { eng::Ref<UIMg> ui; };
}

UIMg* UIMg::Instance() {
  if (!eng::Engine::Exists()) return nullptr;
  return AppContext::Current().Get<UiSlot>().ui.get();
}

void UIMg::Awake() {
  AppContext::Current().Get<UiSlot>().ui = this;
  DialogService::SetCurrent(this);
  GameConfig::Instance().Init(this, Language::ToString(Language::LanguageMg::Instance().languageType));
  SoundUtil::Instance().Init();
  for (const char* name : {ActivityUrls::GameHome, ActivityUrls::PkHome, ActivityUrls::PkGameInfo, ActivityUrls::PkExit,
                           ActivityUrls::PkEndResult, ActivityUrls::GameMode, ActivityUrls::GameInfo, ActivityUrls::GameEnd,
                           ActivityUrls::GameStartAni, ActivityUrls::VideoView, ActivityUrls::ScoreView,
                           ActivityUrls::SelLanguageView, ActivityUrls::LikeView})
    DialogMap[name] = std::string("Dialogs/") + name;
  eng::Log::Info(GameMg::Instance().IsMatchMode ? "tournament running" : "no tournament");
  verticalNormalizedPosition = 1;
  IsUnLockDialog = false;
  IsShowAds = true;
  StartRoutine(ReleaseShowAds());
}

eng::Routine UIMg::ReleaseShowAds() {
  co_await eng::WaitSeconds{5.f};
  IsShowAds = false;
}

void UIMg::HoldForegroundAds() {
  IsShowAds = true;
  releaseAfterAd_.Stop();
  releaseAfterAd_ = StartRoutine(ReleaseAfterAd());
}

eng::Routine UIMg::ReleaseAfterAd() {
  co_await eng::WaitSeconds{5.f};
  eng::WaitUntil foreground([this] { return IsGameView; });
  co_await foreground;
  co_await eng::NextFrame();
  IsShowAds = false;
}

void UIMg::Start() {
  CloseAllDialog();
  if (OpenHomeOnStart) OpenDialog(ActivityUrls::GameHome, true);
}

void UIMg::Update() {
  if (!eng::Engine::Get().input().GetKeyDown("escape")) return;
  if (AdDisplay::Instance().fullScreen()) {
    AdDisplay::Instance().CloseFullScreen();
    return;
  }
  for (int i = node()->childCount() - 1; i >= 0; --i) {
    eng::Node* n = node()->child(i);
    auto* view = n->IsDestroying() ? nullptr : n->GetComponent<ViewBase>();
    if (!view || view->IsClosing() || n->name() == ActivityUrls::GameHome) continue;
    // The countdown belongs to the game it counts in: Escape leaves that game, as the exit
    // control does then. The end dialog closes itself.
    if (n->name() == ActivityUrls::GameStartAni) break;
    if (n->name() == ActivityUrls::GameEnd) return;
    view->Close();
    OnRetrun();
    return;
  }
  auto* host = GameBoxMg::Instance();
  if (host && host->ExitGo && host->ExitGo->activeInHierarchy()) host->ExitGame();
}

void UIMg::OnDestroy() {
  if (DialogService::Current() == this) DialogService::SetCurrent(nullptr);
}

void UIMg::OpenDialog(const std::string& name, bool closeAll, std::shared_ptr<IOpenDialogData> data) {
  if (closeAll) CloseAllDialog();
  StartRoutine(OpenLater(name, std::move(data)));
}

eng::Routine UIMg::OpenLater(std::string name, std::shared_ptr<IOpenDialogData> data) {
  ++opening_;
  co_await eng::NextFrame();
  --opening_;
  auto it = DialogMap.find(name);
  if (it == DialogMap.end() || !eng::Engine::Get().resources().HasTemplate(it->second)) {
    eng::Log::Warning("no dialog named " + name);
    co_return;
  }
  // A second tap before the first dialog is up would stack the same dialog twice.
  for (auto& c : node()->children()) {
    auto* v = c->GetComponent<ViewBase>();
    if (c->name() == name && !c->IsDestroying() && (!v || !v->IsClosing())) co_return;
  }
  openData_ = std::move(data);
  eng::Node* view = eng::Engine::Get().resources().Instantiate(it->second, node());
  openData_.reset();
  if (view) {
    view->SetName(name);
    eng::Trace::Emit("dialog_open", {{"name", name}});
  }
}

void UIMg::CloseAllDialog() {
  for (auto& c : node()->children())
    c->Destroy();
}

int UIMg::GetDialogCount() const {
  int n = 0;
  for (auto& c : node()->children())
    if (!c->IsDestroying()) ++n;
  return n;
}

bool UIMg::IsHomeAlone() const {
  bool home = false;
  for (auto& c : node()->children()) {
    if (c->IsDestroying()) continue;
    auto* v = c->GetComponent<ViewBase>();
    if (v && v->IsClosing()) continue;
    if (c->name() != ActivityUrls::GameHome) return false;
    home = true;
  }
  // A dialog asked for this frame is not a child yet.
  return home && !opening_;
}

int UIMg::GetLiveDialogCount() const {
  int n = 0;
  for (auto& c : node()->children()) {
    if (c->IsDestroying()) continue;
    auto* v = c->GetComponent<ViewBase>();
    if (!v || !v->IsClosing()) ++n;
  }
  return n;
}

void UIMg::OnRetrun() { StartRoutine(ReturnLater()); }

eng::Routine UIMg::ReturnLater() {
  co_await eng::NextFrame();
  // A view still popping out is on its way: it does not keep the home screen away.
  if (GetLiveDialogCount() == 0) OpenDialog(ActivityUrls::GameHome, true);
}

void UIMg::OnApplicationPause(bool paused) {
  if (paused) {
    IsGameView = false;
    return;
  }
  IsGameView = true;
  ConfigData::OnNetWork();
  if (IsShowAds || IsUnLockDialog) return;
  auto& analytics = AnalyticsMg::Instance();
  analytics.LogEvent(EAnalyticsEvent::Switch_Screen);
  if (AdsMg::Instance().IsInterstitialAdLoadEnd) {
    analytics.LogEvent(EAnalyticsEvent::Switch_Screen_Ads);
    AdsMg::Instance().ShowInterstitialAd();
  }
}

}  // namespace dp
