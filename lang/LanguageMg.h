#pragma once
#include <optional>
#include <string>

#include "context/PureSingleton.h"
#include "engine/base/Signal.h"
#include "engine/routine/Routine.h"
#include "lang/ELanguageType.h"
#include "lang/ILanguageData.h"

namespace Language {

/// Decides the language (stored choice, else the device's, else English) and reads its file.
class LanguageMg : public dp::PureSingleton<LanguageMg> {
 public:
  ELanguageType languageType = ELanguageType::English;
  std::optional<ILanguageData> LanguageData;
  eng::Signal<> LangLoadAfter;
  bool GameLangSetEnd = false;

  void Init();
  /// Reads the current language's file (a routine: start it on a component).
  eng::Routine GetLangJosn();
  static std::string GetSystemLanguage();
  void UpdateLanguage(ELanguageType t) { languageType = t; }
  /// The font hint for texts of the current language.
  const char* FontLanguage() const { return ToString(languageType); }
};

/// The current language's word for a label, or the English fallback when its file has none.
std::string Label(std::string ILabels::*field, const char* fallback);
/// "Pad 1 red, pad 2 blue", or the reverse when the first pad plays blue, in the language.
std::string PadOrderText(bool firstPadBlue);

}  // namespace Language
