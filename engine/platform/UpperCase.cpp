#include "engine/platform/UpperCase.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <cstdlib>
#include <memory>

// JavaScript wants "zh-Hant" where ICU takes "zh_Hant"; a tag it still refuses maps by the
// language-neutral rules rather than failing the text.
EM_JS(char*, dp_upper_case, (const char* text, const char* locale), {
  const s = UTF8ToString(text);
  let out;
  try {
    out = s.toLocaleUpperCase(UTF8ToString(locale).replace(/_/g, "-"));
  } catch (e) {
    out = s.toUpperCase();
  }
  const n = lengthBytesUTF8(out) + 1;
  const p = _malloc(n);
  stringToUTF8(out, p, n);
  return p;
});
#else
#include <unicode/locid.h>
#include <unicode/unistr.h>
#endif

namespace eng {

std::string UpperCase(const std::string& utf8, const std::string& locale) {
#ifdef __EMSCRIPTEN__
  std::unique_ptr<char, decltype(&std::free)> out(dp_upper_case(utf8.c_str(), locale.c_str()), &std::free);
  return out ? std::string(out.get()) : utf8;
#else
  icu::UnicodeString text = icu::UnicodeString::fromUTF8(utf8);
  text.toUpper(icu::Locale(locale.c_str()));
  std::string out;
  text.toUTF8String(out);
  return out;
#endif
}

}  // namespace eng
