/*
 * Declares the leave question, whose buttons are assigned by the template builder and wired in
 * InitView.
 */
#pragma once
#include "shell/ButtonSubscriptions.h"
#include "shell/ViewBase.h"

namespace eng {
class Resources;
}

namespace dp {

/// Asks before leaving a tournament.
class PkExitDialog : public ViewBase {
 public:
  eng::Ref<eng::Node> BtnExit, BtnConTinue;
  void OnDisable() override { buttons_.Clear(); }
  static void RegisterTemplate(eng::Resources& resources);

 protected:
  // Nothing to load: the builder has already written the texts.
  void InitData() override {}
  void InitView() override;

 private:
  ButtonSubscriptions buttons_;
};

}  // namespace dp
