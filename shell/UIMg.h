#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/DialogService.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Component.h"

namespace eng {
class FocusNavigator;
class Input;
}  // namespace eng

namespace dp {

/// The dialog manager of the main scene: every screen is a view made from a template under
/// its node, opened by name with an optional hand-over record.
class UIMg : public eng::Component, public DialogService {
 public:
  static UIMg* Instance();

  /// Dialog name -> template path.
  std::map<std::string, std::string> DialogMap;
  float verticalNormalizedPosition = 1;
  bool IsUnLockDialog = false;
  bool IsShowAds = false;
  bool IsGameView = true;
  /// Off when the run goes straight into a game, so the home screen does not flash up first.
  bool OpenHomeOnStart = true;

  void OpenDialog(const std::string& name, bool closeAll = true, std::shared_ptr<IOpenDialogData> data = nullptr) override;
  void CloseAllDialog() override;
  /// Open views, the home screen included.
  int GetDialogCount() const override;
  bool IsHomeAlone() const override;
  void HoldForegroundAds() override;
  /// Open views that are not on their way out.
  int GetLiveDialogCount() const;
  void OnRetrun();
  /// The record of the view being created (taken once).
  std::shared_ptr<IOpenDialogData> TakeOpenData() { return std::move(openData_); }

  void Awake() override;
  void Start() override;
  /// Escape closes the top dialog, or in a game presses the exit control. Outside a game the
  /// arrows and Enter move and press the top view's focus, shown from the first such key until
  /// the mouse moves or a finger touches.
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  bool PointerStirred(const eng::Input& input);
  eng::FocusNavigator* TopNavigator() const;
  void Navigate(const eng::Input& input, eng::FocusNavigator& nav);
  void Escape();
  eng::Routine OpenLater(std::string name, std::shared_ptr<IOpenDialogData> data);
  eng::Routine ReturnLater();
  eng::Routine ReleaseShowAds();
  eng::Routine ReleaseAfterAd();
  eng::RoutineHandle releaseAfterAd_;
  std::shared_ptr<IOpenDialogData> openData_;
  int opening_ = 0;  ///< dialogs asked for and not yet made
  bool keysInUse_ = false;
  static constexpr float kMouseStir = 3;  ///< canvas units the mouse must move to hide the focus
  std::optional<eng::Vec2> lastMouse_;
};

}  // namespace dp
