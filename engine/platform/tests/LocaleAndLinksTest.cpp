/*
 * Covers the parts of Platform that can be checked without a browser or a network: locale names,
 * the address filter and the forced reachability.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Platform.h"

namespace eng {
namespace {

TEST(PlatformTest, LocalesNameTheirLanguage) {
  struct Case {
    const char* locale;
    const char* language;
  } cases[] = {
      {"fr_FR.UTF-8", "French"}, {"ja_JP", "Japanese"}, {"pt_BR.utf8@euro", "Portuguese"},
      {"zh-Hans", "Chinese"},    {"fil_PH", "Filipino"}, {"C", "English"},
      {"POSIX", "English"},      {"", "English"},        {"xx_YY", "xx"},
  };
  // The unknown "xx_YY" comes back as its bare code, not as English.
  for (const auto& c : cases) EXPECT_EQ(LanguageNameForLocale(c.locale), c.language) << c.locale;

  Platform p("", "");
  p.SetLanguageOverride("Thai");
  // The override is returned as given, without a look at the environment.
  EXPECT_EQ(p.DeviceLanguage(), "Thai");
}

TEST(PlatformTest, OnlyWebAddressesAreOpened) {
  Platform p("", "");
  p.SetHeadless(true);  // headless: accepted addresses are traced, nothing is started
  EXPECT_TRUE(p.OpenUrl("https://example.invalid/game"));
  EXPECT_TRUE(p.OpenUrl("http://example.invalid"));
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "--help", "", " https://x", "HTTPS:/x"})
    EXPECT_FALSE(p.OpenUrl(url)) << url;
}

TEST(PlatformTest, ReachabilityCanBeForced) {
  Platform p("", "");
  // NotReachable has the value 0, so this also shows that 0 is a forced state and not the unset
  // one.
  p.SetReachabilityOverride(int(Reachability::NotReachable));
  EXPECT_EQ(p.NetworkReachability(), Reachability::NotReachable);
  p.SetReachabilityOverride(int(Reachability::ViaLocalArea));
  EXPECT_EQ(p.NetworkReachability(), Reachability::ViaLocalArea);
}

}  // namespace
}  // namespace eng
