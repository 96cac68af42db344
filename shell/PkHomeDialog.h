#pragma once
#include "shell/ButtonSubscriptions.h"
#include "shell/ViewBase.h"

namespace eng {
class Resources;
}

namespace dp {

/// Starts a tournament: asks whether blue is the computer or a second player.
class PkHomeDialog : public ViewBase {
 public:
  eng::Ref<eng::Node> GameListGo, BtnAiGo, BtnUserGo, btnClose;
  void OnDisable() override { buttons_.Clear(); }
  static void RegisterTemplate(eng::Resources& resources);

 protected:
  void InitData() override {}
  void FindView() override;
  void InitView() override;

 private:
  ButtonSubscriptions buttons_;
};

}  // namespace dp
