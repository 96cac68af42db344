/*
 * Declares a list row that holds one language and a chosen mark, and hands taps to whoever set its
 * callback.
 */
#pragma once
#include <functional>
#include <string>

#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"
#include "lang/ELanguageType.h"

namespace eng {
class Text;
}

namespace dp {

/// One language of the language dialog's list; tapping it picks that language.
class LanguageItemMg : public eng::Component, public eng::IPointerClickHandler {
 public:
  static constexpr const char* kTemplate = "Prefabs/LanguageItem";
  eng::Ref<eng::Text> langTxt;
  Language::ELanguageType langType = Language::ELanguageType::English;
  // May stay empty; a tap then only marks the row.
  std::function<void(Language::ELanguageType)> ClickCallback;

  void Init(const std::string& txt, Language::ELanguageType type, bool isDefult = false);
  bool IsClick() const { return isClick_; }
  // Changes this row's mark and colour only: it does not call ClickCallback or unmark other rows.
  void SetIsClick(bool v);
  void OnPointerClick(eng::PointerEventData&) override;

 private:
  bool isClick_ = false;
};

}  // namespace dp
