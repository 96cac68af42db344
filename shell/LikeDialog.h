#pragma once
#include "shell/ButtonSubscriptions.h"
#include "shell/ViewBase.h"

namespace eng {
class Resources;
class Text;
}  // namespace eng

namespace dp {

/// Asks whether the player likes the game; yes leads to the star rating.
class LikeDialog : public ViewBase {
 public:
  eng::Ref<eng::Text> tipsTxt, btnTxt, btnNoTxt;
  eng::Ref<eng::Node> btnGo, btnClose;
  void OnDisable() override { buttons_.Clear(); }
  static void RegisterTemplate(eng::Resources& resources);

 protected:
  void InitData() override;
  void InitView() override;

 private:
  ButtonSubscriptions buttons_;
};

}  // namespace dp
