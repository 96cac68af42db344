/*
 * Checks ToUpper against fixed pairs of input and expected text, one language each.
 */
#include <gtest/gtest.h>

#include "lang/TextCase.h"

namespace Language {
namespace {

// "Straße" must grow by a letter, since ß becomes SS; Korean, Hindi and empty text must come back
// unchanged.
TEST(TextCase, UpperCaseFollowsUnicodeRules) {
  struct Case { const char* in; ELanguageType lang; const char* out; };
  const Case cases[] = {
      {"español", ELanguageType::Spanish, "ESPAÑOL"},
      {"Português", ELanguageType::Portuguese, "PORTUGUÊS"},
      {"Straße", ELanguageType::German, "STRASSE"},
      {"ping-pong", ELanguageType::English, "PING-PONG"},
      {"한국인", ELanguageType::Korean, "한국인"},
      {"हिंदी", ELanguageType::Hindi, "हिंदी"},
      {"", ELanguageType::English, ""},
  };
  for (auto& c : cases) EXPECT_EQ(ToUpper(c.in, c.lang), c.out) << c.in;
}

}  // namespace
}  // namespace Language
