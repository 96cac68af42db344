#pragma once
#include <memory>
#include <string>

namespace dp {

struct IGameEndInterface {
  bool RedWin = true;
  /// The two score texts as the game last showed them ("" when it shows none).
  std::string RedScore, BlueScore;
};
struct IGameInfoDialog {
  explicit IGameInfoDialog(std::string name) : PrefabName(std::move(name)) {}
  std::string PrefabName;
};
/// What a dialog is handed when it opens.
struct IOpenDialogData {
  std::shared_ptr<IGameEndInterface> GameEnd;
  std::shared_ptr<IGameInfoDialog> GameInfo;
};

/// The dialog names, as the dialog manager registers them.
struct ActivityUrls {
  static constexpr const char* GameHome = "GameHome";
  static constexpr const char* PkHome = "PkHome";
  static constexpr const char* PkGameInfo = "PkGameInfo";
  static constexpr const char* PkExit = "PkExit";
  static constexpr const char* PkEndResult = "PkEndResult";
  static constexpr const char* GameMode = "GameMode";
  static constexpr const char* GameInfo = "GameInfo";
  static constexpr const char* GameEnd = "GameEnd";
  static constexpr const char* GameStartAni = "GameStartAni";
  static constexpr const char* VideoView = "VideoView";
  static constexpr const char* ScoreView = "ScoreView";
  static constexpr const char* SelLanguageView = "SelLanguageView";
  static constexpr const char* LikeView = "LikeView";
};

/// The dialog manager as the host and the tournament see it (the shell provides it), so the
/// play state does not depend on the screens.
class DialogService {
 public:
  virtual ~DialogService() = default;
  virtual void OpenDialog(const std::string& name, bool closeAll = true,
                          std::shared_ptr<IOpenDialogData> data = nullptr) = 0;
  virtual void CloseAllDialog() = 0;
  virtual int GetDialogCount() const = 0;
  /// The home screen is up and no other dialog is open or opening over it.
  virtual bool IsHomeAlone() const = 0;
  /// An ad is being shown: coming back to the foreground shows no further ad for a while.
  virtual void HoldForegroundAds() = 0;

  /// The live dialog manager, or null outside the main scene.
  static DialogService* Current();
  static void SetCurrent(DialogService* s);
};

}  // namespace dp
