#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "lang/ELanguageType.h"

namespace {

nlohmann::json Read(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return nlohmann::json::parse(s.str(), nullptr, false);
}

// Every key path of a record tree ("HomeDialog.vsAi"); arrays count by their length, so a
// missing event text shows as well as a missing key.
void Paths(const nlohmann::json& j, const std::string& at, std::set<std::string>& out) {
  if (j.is_object()) {
    for (auto it = j.begin(); it != j.end(); ++it) Paths(it.value(), at.empty() ? it.key() : at + "." + it.key(), out);
  } else if (j.is_array()) {
    out.insert(at + "[" + std::to_string(j.size()) + "]");
  } else {
    out.insert(at);
    if (j.is_string() && j.get<std::string>().empty()) out.insert(at + " is empty");
  }
}

std::set<std::string> Paths(const nlohmann::json& j) {
  std::set<std::string> out;
  Paths(j, "", out);
  return out;
}

// A catalog as "game.field" paths, keyed by the game's template name rather than its place.
std::set<std::string> CatalogPaths(const nlohmann::json& catalog) {
  std::set<std::string> out;
  for (const auto& e : catalog["GameInfoList"])
    for (auto it = e.begin(); it != e.end(); ++it) out.insert(e.value("GamePrefabName", "?") + "." + it.key());
  return out;
}

TEST(LanguageFiles, EveryLanguageHasExactlyTheEnglishKeys) {
  const std::string dir = std::string(DP_SOURCE_DATA) + "/";
  const auto english = Paths(Read(dir + "Language/LanguageData_English.json"));
  const auto englishCatalog = CatalogPaths(Read(dir + "gameInfo_English.json"));
  ASSERT_GE(english.size(), 70u);
  ASSERT_GT(englishCatalog.size(), 30u * 6);
  for (int i = 0; i < Language::kLanguageCount; ++i) {
    const std::string name = Language::ToString(Language::ELanguageType(i));
    const auto texts = Read(dir + "Language/LanguageData_" + name + ".json");
    ASSERT_TRUE(texts.is_object()) << name;
    EXPECT_EQ(Paths(texts), english) << name;
    const auto catalog = Read(dir + "gameInfo_" + name + ".json");
    ASSERT_TRUE(catalog.is_object()) << name;
    EXPECT_EQ(CatalogPaths(catalog), englishCatalog) << name;
  }
}

// Words the screens draw themselves (badges, the ad, the language button, the computer's
// turn) come from each language's file, so none of them stays in English by accident.
TEST(LanguageFiles, TheScreensOwnWordsAreTranslated) {
  const std::string dir = std::string(DP_SOURCE_DATA) + "/Language/LanguageData_";
  const auto english = Read(dir + "English.json")["Labels"];
  ASSERT_TRUE(english.is_object());
  for (int i = 1; i < Language::kLanguageCount; ++i) {
    const std::string name = Language::ToString(Language::ELanguageType(i));
    const auto labels = Read(dir + name + ".json")["Labels"];
    EXPECT_NE(labels["adPitch"], english["adPitch"]) << name;
    EXPECT_NE(labels["computerTurn"], english["computerTurn"]) << name;
  }
}

}  // namespace
