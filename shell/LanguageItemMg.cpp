/*
 * Fills one row of the language list with its name and, on a tap, reports the row's language and
 * colours the row as chosen.
 */
#include "shell/LanguageItemMg.h"

#include "engine/base/Color.h"
#include "engine/ui/Text.h"
#include "lang/TextCase.h"
#include "util/SoundUtil.h"

namespace dp {

void LanguageItemMg::Init(const std::string& txt, Language::ELanguageType type, bool isDefult) {
  langType = type;
  if (langTxt) {
    langTxt->SetText(Language::ToUpper(txt, type));
    langTxt->SetLanguage(Language::ToString(type));  // each name in its own script's font
  }
  if (isDefult) SetIsClick(true);
}

void LanguageItemMg::SetIsClick(bool v) {
  isClick_ = v;
  if (langTxt) langTxt->SetColor(v ? eng::Color::Hex(0x00BCDC) : eng::Color::Hex(0x000000));
}

void LanguageItemMg::OnPointerClick(eng::PointerEventData&) {
  SoundUtil::Instance().PlaySoundClip(ESoundName::game_sound_tap, 1);
  // The callback runs first, so if it unmarks the rows, this one still ends up marked.
  if (ClickCallback) ClickCallback(langType);
  SetIsClick(true);
}

}  // namespace dp
