#pragma once
#include "shell/ButtonSubscriptions.h"
#include "shell/ViewBase.h"

namespace eng {
class Image;
class Resources;
class Text;
}  // namespace eng

namespace dp {

/// The tournament's result: the winner's character and share of the five slots, then home or
/// a new tournament.
class PkEndDialog : public ViewBase {
 public:
  eng::Ref<eng::Image> RoleGo;
  eng::Ref<eng::Node> BtnHomeGo, BtnAginGo;
  eng::Ref<eng::Text> GardeTxt;
  eng::Ref<eng::Node> redLigth, blueLigth;
  bool isRedWin = false;
  int32_t winNum = 0;
  void OnDisable() override { buttons_.Clear(); }
  static void RegisterTemplate(eng::Resources& resources);

 protected:
  void InitData() override;
  void InitView() override;

 private:
  ButtonSubscriptions buttons_;
};

}  // namespace dp
