/*
 * Puts the loading screen's words into its text fields: Start applies them at once if LanguageMg
 * holds data, else subscribes SetLang to LangLoadAfter, and OnDisable drops that subscription.
 */
#include "lang/LangLoadView.h"

#include "engine/ui/Text.h"
#include "lang/LanguageMg.h"

namespace Language {

void LangLoadView::Start() {
  auto& lang = LanguageMg::Instance();
  if (lang.LanguageData) SetLang();
  else subscription_ = lang.LangLoadAfter.Add([this] { SetLang(); });
}

void LangLoadView::OnDisable() {
  // Zero means Start never had to subscribe; the slot captures this, so it must go before the view
  // does.
  if (subscription_) LanguageMg::Instance().LangLoadAfter.Remove(subscription_);
  subscription_ = 0;
}

void LangLoadView::SetLang() {
  auto& lang = LanguageMg::Instance();
  if (!lang.LanguageData || !lang.LanguageData->LoadView) return;
  const ILoadView& t = *lang.LanguageData->LoadView;
  auto set = [&lang](const eng::Ref<eng::Text>& field, const std::string& text) {
    if (!field) return;
    field->SetText(text);
    field->SetLanguage(lang.FontLanguage());
  };
  set(logoTxt, t.logoText);
  set(LogoTxt2, t.logoText2);
  set(privacy, t.privacy);
  set(netWorkTxt, t.network);
}

}  // namespace Language
