#pragma once
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace dp {

/// The loading scene: starts language, settings, analytics, the social service and
/// advertising, shows the privacy link and the no-connection notice, and enters the main scene.
class LoadScene : public eng::Component {
 public:
  static constexpr const char* kMainScene = "GameScene";

  eng::Ref<eng::Node> yszcGo;
  eng::Ref<eng::Node> netWorkGo;
  bool noNetWork = false;
  eng::RoutineHandle JoinGameIemt;

  void Start() override;
  void OnDisable() override;

 private:
  void InitData();
  void OpenPrivacyPolicy();
  eng::Routine JoinGame();
  eng::Routine ReadSettings();
  /// Waits while no advertisement of the kind is loaded, at most 15 s (not at all with ads off).
  eng::Routine WaitForAd(bool openAd);
  uint64_t privacySubscription_ = 0;
};

}  // namespace dp
