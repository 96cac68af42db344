#pragma once
#include "shell/ButtonSubscriptions.h"
#include "engine/scene/Component.h"

namespace eng {
class Text;
}

namespace dp {

/// The settings box behind the home screen's gear: sound, vibration and frame-rate switches,
/// feedback and the star rating.
class SetupMg : public eng::Component {
 public:
  eng::Ref<eng::Node> ContentBox, listRt;
  eng::Ref<eng::Node> BtnSetup, BtnShare, BtnFk, BtnFps, BtnScore;
  eng::Ref<eng::Text> fpsTxt;
  eng::Ref<eng::Node> BtnSound, BtnShake;
  /// Which pad plays red: pad 1 and pad 2 drawn in their sides' colours.
  eng::Ref<eng::Node> BtnPads;
  bool IsShow = false;
  eng::Ref<eng::Node> nrBoxRt;

  void Init();
  void Start() override;
  void OnDestroy() override { buttons_.Clear(); }

  /// Builds the gear and its box on the home screen.
  static SetupMg* Build(eng::Node* home);

 private:
  void ToggleBox();
  void ToggleSound();
  void ToggleShake();
  void ToggleFps();
  void ApplyFps();
  void TogglePads();
  void ShowPads();
  static void ShowBan(eng::Node* button, bool off);
  ButtonSubscriptions buttons_;
};

}  // namespace dp
