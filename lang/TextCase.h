#pragma once
#include <string>

#include "lang/ELanguageType.h"

namespace Language {

/// Upper-cases a text by the full Unicode rules of the language ("español" -> "ESPAÑOL"),
/// so names and labels read right in every script; scripts without case pass unchanged.
std::string ToUpper(const std::string& utf8, ELanguageType language);

/// The number of characters (code points) in a UTF-8 text, for sizing a tag to its word.
size_t CharCount(const std::string& utf8);

}  // namespace Language
