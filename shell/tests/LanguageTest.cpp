#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "lang/ELanguageType.h"
#include "tests/fixtures/RunGame.h"

namespace {
using testing_support::RunGame;
using testing_support::ScratchDir;

std::string PickLanguage(const std::string& name) {
  return "+1.0 tap @BtnLanguage\n0 wait dialog_open:SelLanguageView\n+0.8 tap @scrollRect/Content/" + name +
         "\n+0.2 tap @selGo\n0 wait dialog_open:GameHome\n";
}

TEST(LanguageDialog, EveryLanguageCanBePickedAndIsStored) {
  ScratchDir dir;
  for (int i = 1; i < Language::kLanguageCount; ++i) {
    std::string name = Language::ToString(Language::ELanguageType(i));
    std::string prefs = dir.File(name + ".json");
    // The list scrolls; languages far down are brought up by picking them from the top after
    // a drag, so the script flicks the list before the later ones.
    std::string script = "0 wait dialog_open:GameHome\n" + PickLanguage(name);
    if (i > 6) {
      script = "0 wait dialog_open:GameHome\n+1.0 tap @BtnLanguage\n0 wait dialog_open:SelLanguageView\n"
               "+0.8 down 4 562 900\n+0.05 move 4 562 1200\n+0.05 move 4 562 1500\n+0.05 up 4 562 1500\n"
               "+1.5 tap @scrollRect/Content/" + name + "\n+0.2 tap @selGo\n0 wait dialog_open:GameHome\n";
    }
    auto run = RunGame({"--max-seconds", "12", "--exit-on", "prefs:Game_SetUpLanguage"}, script, prefs);
    ASSERT_EQ(run.exitCode, 0) << name;
    auto languages = run.All("language");
    ASSERT_EQ(languages.size(), 2u) << name;
    EXPECT_EQ(languages.back()["name"], name);
    EXPECT_EQ(run.First("prefs", "Game_SetUpLanguage")["value"], name);
    // A restart comes up in the stored language and back to English on request.
    auto again = RunGame({"--max-seconds", "12", "--exit-on", "prefs:Game_SetUpLanguage"},
                         "0 wait dialog_open:GameHome\n" + PickLanguage("English"), prefs);
    EXPECT_EQ(again.First("language")["name"], name);
    EXPECT_EQ(again.All("language").back()["name"], "English");
  }
}

// A copy of the data folder with one file broken, so a test can see the start-up live with it.
std::string BrokenData(const ScratchDir& dir, const std::string& file, const std::string& content) {
  namespace fs = std::filesystem;
  const std::string root = dir.File("data");
  fs::copy(DP_SOURCE_DATA, root, fs::copy_options::recursive);
  if (content.empty()) fs::remove(root + "/" + file);
  else std::ofstream(root + "/" + file) << content;
  return root;
}

TEST(BrokenData, ACorruptCatalogLeavesTheListEmptyAndNothingCrashes) {
  ScratchDir dir;
  const std::string data = BrokenData(dir, "gameInfo_English.json", "{\"GameInfo\": [ {\"Name\": ");
  auto run = RunGame({"--data", data, "--max-seconds", "4", "--lang", "English"},
                     "0 wait dialog_open:GameHome\n+1.5 tap @ConnectionGame\n");
  EXPECT_EQ(run.exitCode, 3);
  EXPECT_FALSE(run.First("dialog_open", "GameHome").is_null());
  EXPECT_TRUE(run.First("dialog_open", "GameInfo").is_null());
  bool logged = false;
  for (auto& l : run.All("log")) logged |= l.value("msg", "").find("catalog") != std::string::npos;
  EXPECT_TRUE(logged) << "the failed read is not logged";
}

TEST(BrokenData, WithoutALanguageFileTheHomeScreenStillOpensAndPlays) {
  // The screens keep their built-in texts; the catalog is read all the same.
  for (const std::string content : {"", "not json at all"}) {
    ScratchDir dir;
    const std::string data = BrokenData(dir, "Language/LanguageData_English.json", content);
    auto run = RunGame({"--data", data, "--max-seconds", "6", "--lang", "English", "--exit-on", "dialog_open:GameInfo"},
                       "0 wait dialog_open:GameHome\n+1.5 tap @ConnectionGame\n");
    EXPECT_EQ(run.exitCode, 0) << "content '" << content << "'";
  }
}

}  // namespace
