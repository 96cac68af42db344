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
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/FocusNavigator.h"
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
  const eng::Input& input = eng::Engine::Get().input();
  if (PointerStirred(input)) keysInUse_ = false;
  eng::FocusNavigator* nav = TopNavigator();
  const bool full = AdDisplay::Instance().fullScreen().has_value();
  if (input.GetKeyDown("escape")) {
    if (full) AdDisplay::Instance().CloseFullScreen();
    else Escape();
  } else if (nav && !full) {
    Navigate(input, *nav);
  }
  // Only the top view shows its focus; the ones beneath keep theirs for when it closes.
  for (auto& c : node()->children())
    if (auto* n = c->GetComponent<eng::FocusNavigator>()) n->SetShown(n == nav && keysInUse_ && !full);
}

bool UIMg::PointerStirred(const eng::Input& input) {
  // The first place the mouse is reported at (the window opening under it) is no move.
  const eng::Vec2 now = input.mousePosition();
  const bool moved = lastMouse_ && eng::Vec2::Distance(now, *lastMouse_) > kMouseStir;
  if (!lastMouse_ || moved) lastMouse_ = now;
  if (moved || input.GetMouseButtonDown()) return true;
  for (const eng::Touch& t : input.touches())
    if (t.began) return true;
  return false;
}

// The keys belong to a running minigame (its countdown included), and to no view beneath
// the top one.
eng::FocusNavigator* UIMg::TopNavigator() const {
  auto* host = GameBoxMg::Instance();
  if (host && host->ExitGo && host->ExitGo->activeInHierarchy()) return nullptr;
  for (int i = node()->childCount() - 1; i >= 0; --i) {
    eng::Node* n = node()->child(i);
    auto* view = n->IsDestroying() ? nullptr : n->GetComponent<ViewBase>();
    if (!view || view->IsClosing()) continue;
    return n->GetComponent<eng::FocusNavigator>();
  }
  return nullptr;
}

void UIMg::Navigate(const eng::Input& input, eng::FocusNavigator& nav) {
  static const std::pair<const char*, eng::FocusMove> kMoves[] = {
      {"up", eng::FocusMove::Up}, {"down", eng::FocusMove::Down},
      {"left", eng::FocusMove::Left}, {"right", eng::FocusMove::Right}};
  bool pressed = input.GetKeyDown("return");
  for (auto& [key, move] : kMoves) pressed = pressed || input.GetKeyDown(key);
  if (!pressed) return;
  // The first key only shows where the focus is: nothing moves or opens unseen.
  if (!keysInUse_) {
    keysInUse_ = true;
    return;
  }
  for (auto& [key, move] : kMoves)
    if (input.GetKeyDown(key)) nav.Move(move);
  if (input.GetKeyDown("return")) nav.Activate();
}

// Escape is the view's own back: its close or back control when it has one.
void UIMg::Escape() {
  for (int i = node()->childCount() - 1; i >= 0; --i) {
    eng::Node* n = node()->child(i);
    auto* view = n->IsDestroying() ? nullptr : n->GetComponent<ViewBase>();
    if (!view || view->IsClosing()) continue;
    auto* nav = n->GetComponent<eng::FocusNavigator>();
    if (n->name() == ActivityUrls::GameHome) {
      if (nav && nav->Back()) return;
      continue;
    }
    // The countdown belongs to the game it counts in: Escape leaves that game, as the exit
    // control does then. The end dialog closes itself.
    if (n->name() == ActivityUrls::GameStartAni) break;
    if (n->name() == ActivityUrls::GameEnd) return;
    if (nav && nav->Back()) return;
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
