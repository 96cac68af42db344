#include "lang/TextCase.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace Language {

std::string ToUpper(const std::string& utf8, ELanguageType language) {
  icu::UnicodeString text = icu::UnicodeString::fromUTF8(utf8);
  text.toUpper(icu::Locale(LocaleCode(language)));
  std::string out;
  text.toUTF8String(out);
  return out;
}

size_t CharCount(const std::string& utf8) {
  size_t n = 0;
  for (unsigned char b : utf8) n += (b & 0xC0) != 0x80;
  return n;
}

}  // namespace Language
