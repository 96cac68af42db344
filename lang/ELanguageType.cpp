/*
 * Turns a language value into its stored name, display name or locale code, and a stored name back
 * into its value. The three tables share the enum's order: index 3 gives "Thai", "แบบไทย" and
 * "th". A new language needs an entry at the same place in each table, as a short table still
 * compiles and ends in null pointers.
 */
#include "lang/ELanguageType.h"

namespace Language {
namespace {
constexpr std::array<const char*, kLanguageCount> kNames = {
    "English", "Filipino", "Hindi", "Thai", "Portuguese", "Indonesian", "French",
    "Italian", "Spanish", "Chinese", "German", "Japanese", "Korean"};
constexpr std::array<const char*, kLanguageCount> kDisplay = {
    "English", "Filipino", "हिंदी", "แบบไทย", "Português", "Indonesia", "Français",
    "italiano", "español", "中文繁体", "Deutsch", "日本", "한국인"};
constexpr std::array<const char*, kLanguageCount> kLocales = {
    "en", "fil", "hi", "th", "pt", "id", "fr", "it", "es", "zh_Hant", "de", "ja", "ko"};
}  // namespace

const char* LocaleCode(ELanguageType t) { return kLocales[size_t(t)]; }

const char* ToString(ELanguageType t) { return kNames[size_t(t)]; }
const char* DisplayName(ELanguageType t) { return kDisplay[size_t(t)]; }

std::optional<ELanguageType> ParseLanguage(const std::string& name) {
  for (int i = 0; i < kLanguageCount; ++i)
    if (name == kNames[size_t(i)]) return ELanguageType(i);
  return std::nullopt;
}

}  // namespace Language
