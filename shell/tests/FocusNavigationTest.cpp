#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "catalog/ConfigData.h"
#include "core/DialogService.h"
#include "core/GameMg.h"
#include "core/MatchMg.h"
#include "engine/ui/FocusNavigator.h"
#include "lang/LanguageMg.h"
#include "engine/ui/ScrollView.h"
#include "shell/UIMg.h"
#include "tests/fixtures/InProcessGame.h"
#include "tests/fixtures/RunGame.h"

namespace {
using testing_support::InProcessGame;

// The whole application from its home screen, played with the keys alone.
struct Menus : InProcessGame {
  explicit Menus(float frameSeconds = kFrame) : InProcessGame("", true, 1, frameSeconds) {}

  bool UntilHomeFilled() {
    return RunUntil([this] { return Find("LeopardGame") || Find("HockeyGame"); }, 10) && (Run(0.3f), true);
  }
  dp::UIMg& ui() { return *dp::UIMg::Instance(); }
  void Open(const char* name, std::shared_ptr<dp::IOpenDialogData> data = nullptr) {
    ui().OpenDialog(name, false, std::move(data));
    Run(0.7f);  // up and grown in
  }
  /// Presses each key of a space-separated list, a few frames apart.
  void Keys(const std::string& list) {
    std::istringstream in(list);
    for (std::string k; in >> k;) {
      Key(k);
      Run(0.1f);
    }
  }
  /// The navigator of the view on top, or null.
  eng::FocusNavigator* Top() {
    eng::Node* views = Find("GameHome") ? Find("GameHome")->parent() : nullptr;
    if (!views)
      for (const char* n : {"GameInfo", "PkHome", "PkEndResult", "LikeView", "ScoreView", "PkExit", "GameMode"})
        if (Find(n)) views = Find(n)->parent();
    if (!views) return nullptr;
    for (int i = views->childCount() - 1; i >= 0; --i)
      if (!views->child(i)->IsDestroying())
        if (auto* nav = views->child(i)->GetComponent<eng::FocusNavigator>()) return nav;
    return nullptr;
  }
  std::string Focused() {
    eng::FocusNavigator* nav = Top();
    eng::Node* f = nav ? nav->focused() : nullptr;
    return f ? f->name() : "<none>";
  }
  bool Saw(const std::string& ev, const std::string& key, const std::string& value, size_t from) const {
    for (size_t i = from; i < trace.size(); ++i)
      if (trace[i].value("ev", "") == ev && trace[i].contains(key) && trace[i][key].dump() == value) return true;
    return false;
  }
};

std::shared_ptr<dp::IOpenDialogData> GameData(const char* name) {
  auto data = std::make_shared<dp::IOpenDialogData>();
  data->GameInfo = std::make_shared<dp::IGameInfoDialog>(name);
  return data;
}

struct Case {
  const char* what;
  std::function<void(Menus&)> open;  ///< brings the dialog up (the home screen is already)
  const char* start;                 ///< focus shown by the first key
  const char* keys;                  ///< moves after it
  const char* focused;               ///< focus after the moves
  const char* press;                 ///< "return" or "escape"
  const char* ev;                    ///< what the press shows in the trace: ev, field, JSON value
  const char* field;
  const char* value;
  bool seen = true;                  ///< false: the press must not show it
  std::function<bool(Menus&)> then = nullptr;  ///< checked instead, when the trace cannot show it
};

void Nothing(Menus&) {}

const Case kCases[] = {
    {"home list: reading order, no wrap", Nothing, "PingPongGame", "right right down left", "KnifeGame", "return",
     "dialog_open", "name", "\"GameInfo\""},
    {"home: up from the list reaches the tournament", Nothing, "PingPongGame", "right up", "matchGo", "return",
     "dialog_open", "name", "\"PkHome\""},
    {"home: Escape with nothing open does nothing", Nothing, "PingPongGame", "", "PingPongGame", "escape",
     "dialog_close", "name", "\"GameHome\"", false},
    {"game information: play against the computer", [](Menus& m) { m.Open("GameInfo", GameData("ConnectionGame")); },
     "BtnPkAiGo", "right left", "BtnPkAiGo", "return", "analytics", "name", "\"GameMode_AI\""},
    {"game information: two players", [](Menus& m) { m.Open("GameInfo", GameData("ConnectionGame")); }, "BtnPkAiGo",
     "right right", "BtnPkUserGo", "return", "game_load", "name", "\"ConnectionGame\""},
    {"game information: up reaches the close control", [](Menus& m) { m.Open("GameInfo", GameData("ConnectionGame")); },
     "BtnPkAiGo", "up", "BtnCloseGo", "return", "dialog_close", "name", "\"GameInfo\""},
    {"game information: Escape closes it", [](Menus& m) { m.Open("GameInfo", GameData("ConnectionGame")); },
     "BtnPkAiGo", "", "BtnPkAiGo", "escape", "dialog_close", "name", "\"GameInfo\""},
    {"difficulty: left and right on the slider pick the level",
     [](Menus& m) { m.Open("GameMode", GameData("ConnectionGame")); }, "BtnPalyGo", "up right right right down",
     "BtnPalyGo", "escape", "analytics", "name", "\"GameType_hard\""},
    {"difficulty: play", [](Menus& m) { m.Open("GameMode", GameData("ConnectionGame")); }, "BtnPalyGo",
     "up left down", "BtnPalyGo", "return", "game_load", "name", "\"ConnectionGame\""},
    {"tournament home: two players", [](Menus& m) { m.Open("PkHome"); }, "BtnAiGo", "right", "BtnUserGo", "return",
     "dialog_open", "name", "\"PkGameInfo\""},
    {"tournament home: Escape closes it", [](Menus& m) { m.Open("PkHome"); }, "BtnAiGo", "", "BtnAiGo", "escape",
     "dialog_close", "name", "\"PkHome\""},
    {"tournament game: go",
     [](Menus& m) {
       dp::MatchMg::Instance().RefreshPkGame();
       dp::GameMg::Instance().IsMatchMode = true;
       m.Open("PkGameInfo");
     },
     "BtnNext", "right", "BtnNext", "return", "game_load", "", ""},
    {"tournament game: Escape asks before leaving",
     [](Menus& m) {
       dp::MatchMg::Instance().RefreshPkGame();
       m.Open("PkGameInfo");
     },
     "BtnNext", "left", "BtnBack", "escape", "dialog_open", "name", "\"PkExit\""},
    {"tournament exit: leave", [](Menus& m) { m.Open("PkExit"); }, "BtnConTinue", "left", "BtnExit", "return",
     "dialog_close", "name", "\"GameHome\""},
    {"tournament exit: Escape stays", [](Menus& m) { m.Open("PkExit"); }, "BtnConTinue", "", "BtnConTinue", "escape",
     "dialog_close", "name", "\"PkExit\""},
    {"tournament end: again", [](Menus& m) { m.Open("PkEndResult"); }, "BtnAginGo", "left right", "BtnAginGo",
     "return", "dialog_open", "name", "\"PkHome\""},
    {"tournament end: Escape goes home", [](Menus& m) { m.Open("PkEndResult"); }, "BtnAginGo", "", "BtnAginGo",
     "escape", "dialog_close", "name", "\"GameHome\""},
    {"language: the current one first, Enter picks", [](Menus& m) { m.Open("SelLanguageView"); }, "English",
     "down down up", "Filipino", "return", "", "", "", true,
     [](Menus&) { return Language::LanguageMg::Instance().languageType == Language::ELanguageType::Filipino; }},
    {"language: Escape drops the pick", [](Menus& m) { m.Open("SelLanguageView"); }, "English", "down return",
     "Filipino", "escape", "dialog_close", "name", "\"SelLanguageView\"", true,
     [](Menus& m) {
       return !m.Find("SelLanguageView") &&
              Language::LanguageMg::Instance().languageType == Language::ELanguageType::English;
     }},
    {"language: OK below the list", [](Menus& m) { m.Open("SelLanguageView"); }, "English",
     "down down down down down down down down down down down down down", "selGo", "return", "dialog_close", "name",
     "\"SelLanguageView\""},
    {"like: yes opens the rating", [](Menus& m) { m.Open("LikeView"); }, "btnGo", "left right", "btnGo", "return",
     "dialog_open", "name", "\"ScoreView\""},
    {"like: Escape says no and is remembered", [](Menus& m) { m.Open("LikeView"); }, "btnGo", "left", "btnClose",
     "escape", "prefs", "key", "\"Game_IsScoreTime\""},
    {"rating: five stars", [](Menus& m) { m.Open("ScoreView"); }, "starGo1", "right right right right right",
     "starGo5", "return", "prefs", "key", "\"Game_IsScore\""},
    {"rating: Escape closes it", [](Menus& m) { m.Open("ScoreView"); }, "starGo1", "", "starGo1", "escape",
     "dialog_close", "name", "\"ScoreView\""},
};

TEST(FocusNavigation, EveryDialogByKeys) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    Menus m;
    ASSERT_TRUE(m.UntilHomeFilled());
    c.open(m);
    m.Keys("down");  // shows the focus where it starts
    EXPECT_EQ(m.Focused(), c.start);
    m.Keys(c.keys);
    EXPECT_EQ(m.Focused(), c.focused);
    const size_t before = m.trace.size();
    m.Key(c.press);
    m.Run(1.5f);
    if (c.then) EXPECT_TRUE(c.then(m));
    else if (*c.field) EXPECT_EQ(m.Saw(c.ev, c.field, c.value, before), c.seen) << c.ev << " " << c.value;
    else EXPECT_FALSE(m.All(c.ev).empty()) << c.ev;
  }
}

// The settings column opens under the gear, its switches are reached downwards, and Escape
// folds it away with the focus back on the gear.
TEST(FocusNavigation, SettingsColumnByKeys) {
  Menus m;
  ASSERT_TRUE(m.UntilHomeFilled());
  m.Keys("down up up right right");
  ASSERT_EQ(m.Focused(), "BtnSetup");
  m.Keys("return down");
  ASSERT_TRUE(m.Find("ContentBox")->activeSelf());
  EXPECT_EQ(m.Focused(), "BtnSound");
  const bool soundWas = dp::ConfigData::Instance().IsSound;
  m.Keys("return");
  EXPECT_NE(dp::ConfigData::Instance().IsSound, soundWas);
  EXPECT_FALSE(m.All("prefs", "key", "Game_SoundKey").empty());
  m.Keys("down down");
  EXPECT_EQ(m.Focused(), "BtnFps");
  m.Keys("escape");
  EXPECT_FALSE(m.Find("ContentBox")->activeSelf());
  EXPECT_EQ(m.Focused(), "BtnSetup");
  EXPECT_TRUE(m.Find("GameHome")) << "Escape on the home screen closes only the column";
}

// Down through the whole list: it glides along so the focused game stays in sight, also at a
// device's long frames, and the bottom row is the end (no wrap to the top).
TEST(FocusNavigation, HomeListFollowsTheFocusFarDown) {
  for (float frame : {1.f / 60, 1.f / 20}) {
    SCOPED_TRACE(frame);
    Menus m(frame);
    ASSERT_TRUE(m.UntilHomeFilled());
    m.Keys("down");
    for (int i = 0; i < 20; ++i) m.Keys("down");
    m.Run(0.5f);
    eng::Node* focused = m.Top()->focused();
    ASSERT_TRUE(focused);
    auto* list = m.Find("GameList")->GetComponent<eng::ScrollView>();
    EXPECT_EQ(focused->parent(), list->content()) << focused->name();
    EXPECT_EQ(focused->SiblingIndex(), list->content()->childCount() - 2) << "the left entry of the last row";
    const eng::Vec2 centre = focused->TransformPoint(focused->rectMin() + focused->size() * 0.5f);
    EXPECT_TRUE(list->node()->ContainsWorldPoint(centre));
    EXPECT_NEAR(list->verticalNormalizedPosition(), 0, 0.01f);
    EXPECT_NEAR(m.ui().verticalNormalizedPosition, 0, 0.01f) << "remembered as a scroll by hand";
    // A coming-soon game pressed with Enter answers as a tap does: a tip, no dialog.
    const size_t before = m.trace.size();
    m.Keys("return");
    EXPECT_TRUE(m.Saw("analytics", "name", "\"Tap_" + focused->name() + "\"", before));
    EXPECT_FALSE(m.Saw("dialog_open", "name", "\"GameInfo\"", before));
  }
}

// A dialog opened over another takes the focus; closed again, the one beneath has its focus
// back where the player left it.
TEST(FocusNavigation, ClosingADialogGivesTheFocusBack) {
  Menus m;
  ASSERT_TRUE(m.UntilHomeFilled());
  m.Keys("down down right");
  ASSERT_EQ(m.Focused(), "HorseRacingGame");
  m.Keys("return");
  m.Run(0.6f);
  ASSERT_TRUE(m.Find("GameInfo"));
  EXPECT_EQ(m.Focused(), "BtnPkAiGo");
  m.Keys("return");
  m.Run(0.6f);
  EXPECT_EQ(m.Focused(), "BtnPalyGo");
  m.Keys("escape");
  m.Run(0.5f);
  EXPECT_EQ(m.Focused(), "BtnPkAiGo");
  EXPECT_TRUE(m.Top()->shown());
  m.Keys("escape");
  m.Run(0.5f);
  EXPECT_FALSE(m.Find("GameInfo"));
  EXPECT_EQ(m.Focused(), "HorseRacingGame");
}

// Touch and mouse players never see the focus: not before a key, and not after a finger or
// the mouse comes back.
TEST(FocusNavigation, NoFocusUntilAKeyAndGoneOnPointer) {
  Menus m;
  ASSERT_TRUE(m.UntilHomeFilled());
  m.Run(1);
  EXPECT_FALSE(m.Top()->shown());
  EXPECT_TRUE(m.All("focus").empty());
  m.Keys("return");  // the first key only shows the focus: nothing opens unseen
  EXPECT_TRUE(m.Top()->shown());
  EXPECT_TRUE(m.All("dialog_open", "name", "GameInfo").empty());
  m.engine.input().QueueMouseMove({600, 300});
  m.Run(0.1f);
  EXPECT_FALSE(m.Top()->shown());
  m.Keys("down");
  EXPECT_TRUE(m.Top()->shown());
  m.QuickTap({60, 60});  // down and up within one frame, on a bare spot of the backdrop
  EXPECT_FALSE(m.Top()->shown());
}

// During a minigame the arrows and Enter are the players' keys: no menu takes them.
TEST(FocusNavigation, KeysBelongToTheRunningGame) {
  InProcessGame g("ConnectionGame", true, 1);
  ASSERT_TRUE(g.UntilPlay());
  for (const char* k : {"down", "return", "left", "return", "up", "return"}) g.Key(k);
  g.Run(1);
  EXPECT_TRUE(g.All("focus").empty());
  EXPECT_TRUE(g.All("dialog_open", "name", "GameInfo").empty());
  EXPECT_TRUE(g.HostPlaying());
}

// Through the executable: from start-up into a two-player game with the keys alone.
TEST(FocusNavigation, FromHomeIntoAGameWithKeysOnly) {
  const std::string script =
      "0 wait dialog_open:GameHome\n"
      "+1.5 key down\n"  // shows the focus on the first game
      "+0.2 key down\n+0.2 key down\n+0.2 key right\n+0.2 key return\n"
      "0 wait dialog_open:GameInfo\n"
      "+0.8 key right\n+0.2 key return\n";
  auto run = testing_support::RunGame({"--exit-on", "play_start", "--max-seconds", "20"}, script);
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_FALSE(run.First("game_load", "ConnectionGame").is_null());
  EXPECT_FALSE(run.First("analytics", "GameMode_User").is_null());
  EXPECT_FALSE(run.First("sound", "Sound/game_sound_tap").is_null()) << "Enter sounds as a tap does";
}

}  // namespace
