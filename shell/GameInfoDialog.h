#pragma once
#include <string>
#include <vector>

#include "shell/ButtonSubscriptions.h"
#include "shell/ViewBase.h"

namespace eng {
class Image;
class Resources;
class Text;
}  // namespace eng

namespace dp {

/// Shows the chosen game and asks who blue is: the computer or a second player.
class GameInfoDialog : public ViewBase {
 public:
  eng::Ref<eng::Image> SkinImg;
  eng::Ref<eng::Text> GameName, GameMemo;
  eng::Ref<eng::Node> BtnPkAiGo, BtnPkUserGo, BtnCloseGo;
  eng::Ref<eng::Node> KeyHelpGo;  ///< the game's keys at one keyboard
  std::string PrefabName;

  void setPkTypeAi();
  void setPkTypeUser();
  void OnDisable() override;

  static void RegisterTemplate(eng::Resources& resources);

 protected:
  void InitData() override;
  void InitView() override;

 private:
  void ShowKeys();
  ButtonSubscriptions buttons_;
};

}  // namespace dp
