#pragma once
#include <array>

#include "engine/routine/Routine.h"
#include "shell/ButtonSubscriptions.h"
#include "shell/ViewBase.h"

namespace eng {
class Resources;
class Text;
}  // namespace eng

namespace dp {

/// One to five stars; five send the player to the store page and end the prompts for good.
class ScoreDialog : public ViewBase {
 public:
  eng::Ref<eng::Text> tipsTxt1, tipsTxt2;
  eng::Ref<eng::Node> starBoxRt;
  std::string starDefaultSpr = "Home/StarEmpty", starHSpr = "Home/StarFull";
  std::array<eng::Ref<eng::Node>, 5> starGo;
  eng::Ref<eng::Node> BtnCloseGo;
  eng::RoutineHandle CJump;

  void OnStar(int k);
  void OnDisable() override { buttons_.Clear(); }
  static void RegisterTemplate(eng::Resources& resources);

 protected:
  void InitData() override;
  void FindView() override;
  void InitView() override;

 private:
  eng::Routine Jump(int k);
  ButtonSubscriptions buttons_;
};

}  // namespace dp
