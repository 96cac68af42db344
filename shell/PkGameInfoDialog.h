#pragma once
#include <string>

#include "shell/ButtonSubscriptions.h"
#include "shell/ViewBase.h"

namespace eng {
class Image;
class Resources;
class Text;
}  // namespace eng

namespace dp {

/// Announces the game of the tournament's current slot, with the five-slot progress.
class PkGameInfoDialog : public ViewBase {
 public:
  eng::Ref<eng::Text> gameName, gameMemo;
  eng::Ref<eng::Image> gameIco;
  eng::Ref<eng::Node> BtnNext, BtnBack;
  eng::Ref<eng::Node> keyHelpGo;  ///< the game's keys at one keyboard
  std::string gamePrefabName;
  void OnDisable() override { buttons_.Clear(); }
  static void RegisterTemplate(eng::Resources& resources);

 protected:
  void InitData() override;
  void InitView() override;

 private:
  void ShowKeys();
  ButtonSubscriptions buttons_;
};

}  // namespace dp
