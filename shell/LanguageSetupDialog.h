#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "lang/ELanguageType.h"
#include "shell/ButtonSubscriptions.h"
#include "shell/ViewBase.h"

namespace eng {
class Resources;
class ScrollView;
class Text;
}  // namespace eng

namespace dp {

class LanguageItemMg;

/// Lists the thirteen languages; confirming re-reads the language file and the catalog,
/// stores the choice and reopens the home screen.
class LanguageSetupDialog : public ViewBase {
 public:
  eng::Ref<eng::Node> selGo;
  eng::Ref<eng::ScrollView> scrollRect;
  eng::Ref<eng::Text> selTxt;
  eng::Ref<eng::Node> contentTf;
  std::vector<Language::ELanguageType> langListNew;
  std::vector<eng::Ref<LanguageItemMg>> mItemMgList;
  std::vector<std::string> languageArr;
  std::map<Language::ELanguageType, std::string> langMap;

  void InitMap();
  void OnStort();
  void SetLanguage(Language::ELanguageType type);
  void OnSel();
  /// Leaves without confirming: the language picked in the list is dropped again.
  void Cancel();
  void OnDisable() override { buttons_.Clear(); }
  static void RegisterTemplate(eng::Resources& resources);

 protected:
  void InitData() override;
  void InitView() override;

 private:
  eng::Routine WaitForBoth();
  ButtonSubscriptions buttons_;
  Language::ELanguageType openedWith_ = Language::ELanguageType::English;
  bool confirming_ = false;
};

}  // namespace dp
