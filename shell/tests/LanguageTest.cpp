#include <gtest/gtest.h>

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

}  // namespace
