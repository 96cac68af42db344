#pragma once
#include <array>
#include <optional>
#include <string>

namespace Language {

enum class ELanguageType : int32_t {
  English = 0, Filipino, Hindi, Thai, Portuguese, Indonesian, French, Italian, Spanish, Chinese, German, Japanese, Korean
};
constexpr int kLanguageCount = 13;

/// The value's name: the file name part and the stored name ("English" ... "Korean").
const char* ToString(ELanguageType t);
/// Exact, case-sensitive match of a value name.
std::optional<ELanguageType> ParseLanguage(const std::string& name);
/// The name shown in the language dialog ("हिंदी", "Português"...).
const char* DisplayName(ELanguageType t);
/// The locale whose case rules the language's texts follow ("en", "pt", "tr"-style codes).
const char* LocaleCode(ELanguageType t);

}  // namespace Language
