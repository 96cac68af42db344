/*
 * Language-aware upper-casing and character counting for UTF-8 text.
 */
#include "lang/TextCase.h"

#include "engine/platform/UpperCase.h"

namespace Language {

std::string ToUpper(const std::string& utf8, ELanguageType language) {
  return eng::UpperCase(utf8, LocaleCode(language));
}

size_t CharCount(const std::string& utf8) {
  size_t n = 0;
  // Continuation bytes (10xxxxxx) are skipped, so "ñ", C3 B1, counts once.
  for (unsigned char b : utf8) n += (b & 0xC0) != 0x80;
  return n;
}

}  // namespace Language
