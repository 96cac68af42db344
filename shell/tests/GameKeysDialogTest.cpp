// The information dialogs show each game's own keys, in the player's language: what a player
// reads under the buttons, side by side.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "core/DialogService.h"
#include "core/GameMg.h"
#include "core/KeyHelp.h"
#include "core/MatchMg.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "lang/ELanguageType.h"
#include "lang/LanguageMg.h"
#include "shell/KeyCap.h"
#include "shell/UIMg.h"
#include "tests/fixtures/BuiltGames.h"
#include "tests/fixtures/InProcessGame.h"

namespace {
using testing_support::InProcessGame;

// One side's column as a line of text: "Red: W A S D = move the cursor; Space = place your mark".
// Arrow keys read as arrows, rows of a key block are parted by "/".
std::string Read(eng::Node* column) {
  // A missing or hidden column reads as an empty string, which the test against the computer
  // relies on for blue's side.
  if (!column || !column->activeInHierarchy()) return "";
  std::string out;
  // True while the previous piece was a key cap. Together with rowY it decides whether the next
  // cap starts a new row of the same block.
  bool inKeys = false;
  float rowY = 0;
  for (int i = 0; i < column->childCount(); ++i) {
    eng::Node* n = column->child(i);
    // A child being destroyed can still be in the list; reading it would mix leftover keys into
    // the line.
    if (n->IsDestroying()) continue;
    if (auto* cap = n->GetComponent<dp::KeyCap>()) {
      static const std::map<dp::KeyCap::Arrow, std::string> arrows = {
          {dp::KeyCap::Arrow::Up, "↑"}, {dp::KeyCap::Arrow::Down, "↓"}, {dp::KeyCap::Arrow::Left, "←"},
          {dp::KeyCap::Arrow::Right, "→"}};
      // A cap shows either an arrow or a label. An arrow value that the map lacks makes at()
      // throw, so a new arrow needs an entry here.
      const std::string label = cap->arrow == dp::KeyCap::Arrow::None ? cap->label : arrows.at(cap->arrow);
      // A slash appears only between two neighbouring caps at different heights: 3 followed by Q
      // on the next row reads "3 / Q". The first cap after a text gets a plain space whatever its
      // height. Heights are compared exactly, so the caps of one row must share the very same y.
      out += inKeys && n->localPosition().y != rowY ? " / " : " ";
      out += label;
      inKeys = true;
      rowY = n->localPosition().y;
    } else if (auto* text = n->GetComponent<eng::Text>()) {
      // The side's name opens the line and any other text closes a group of keys. "Red", the caps
      // A and D, then "aim" build up as "Red:", " A", " D", " = aim;".
      out += n->name() == "KeySide" ? text->text() + ":" : " = " + text->text() + ";";
      inKeys = false;
    }
  }
  return out;
}

struct Shown {
  std::string red, blue;
};

class KeysOnTheDialog : public testing::Test {
 protected:
  InProcessGame g{"ConnectionGame", /*vsHuman=*/true, 1};

  // A fatal failure in SetUp makes gtest skip the test's body, so no test opens a dialog before
  // play has begun.
  void SetUp() override { ASSERT_TRUE(g.UntilPlay()); }

  // Loads the language's table straight from the source data and puts it in place after
  // UpdateLanguage, so that this parsed table is the one in force. Call it before Open, because
  // the text is read back just one frame after opening.
  void UseLanguage(Language::ELanguageType type) {
    std::ifstream in(std::string(DP_SOURCE_DATA) + "/Language/LanguageData_" + Language::ToString(type) + ".json");
    std::stringstream text;
    text << in.rdbuf();
    auto& lang = Language::LanguageMg::Instance();
    lang.UpdateLanguage(type);
    lang.LanguageData = Language::ParseLanguageData(text.str());
    ASSERT_TRUE(lang.LanguageData);
  }

  // Opens the dialog for one game, lets a single frame pass and reads both columns. The search
  // starts at the dialog's own node, so key help elsewhere in the scene is not picked up.
  Shown Open(const char* dialog, const std::string& game) {
    auto data = std::make_shared<dp::IOpenDialogData>();
    data->GameInfo = std::make_shared<dp::IGameInfoDialog>(game);
    dp::UIMg::Instance()->OpenDialog(dialog, true, data);
    g.Frame();
    eng::Node* view = g.Find(dialog);
    eng::Node* keys = view ? view->FindDeep("KeyHelp") : nullptr;
    // No expected line looks like this marker, so a dialog without the panel fails as a readable
    // mismatch instead of a null access.
    if (!keys) return {"<no key help>", ""};
    return {Read(keys->Find("RedKeys")), Read(keys->Find("BlueKeys"))};
  }
};

TEST_F(KeysOnTheDialog, EveryGameShowsItsOwnKeysForBothSides) {
  // What each game's keys really do (read from its code), as the dialog words them in English.
  const std::map<std::string, Shown> expected = {
      {"PingPongGame", {"Red: W A S D = move;", "Blue: ↑ ← ↓ → = move;"}},
      {"NinjaEscapeGame", {"Red: Space = flip over;", "Blue: Enter = flip over;"}},
      {"KnifeGame", {"Red: Space = throw a knife;", "Blue: Enter = throw a knife;"}},
      {"HorseRacingGame", {"Red: Space = stop your horse;", "Blue: Enter = stop your horse;"}},
      {"BullfightGame", {"Red: Space = push;", "Blue: Enter = push;"}},
      {"ConnectionGame", {"Red: W A S D = move the cursor; Space = place your mark;",
                          "Blue: ↑ ← ↓ → = move the cursor; Enter = place your mark;"}},
      {"FoodieGame", {"Red: Space = shoot your tongue;", "Blue: Enter = shoot your tongue;"}},
      {"SuperMinersGame", {"Red: Space = drop the claw;", "Blue: Enter = drop the claw;"}},
      {"ClapHandsGame", {"Red: Space = slap;", "Blue: Enter = slap;"}},
      {"TankGame", {"Red: W A S D = move; Space = fire;", "Blue: ↑ ← ↓ → = move; Enter = fire;"}},
      {"FlopGame", {"Red: W A S D = move the cursor; Space = turn the card;",
                    "Blue: ↑ ← ↓ → = move the cursor; Enter = turn the card;"}},
      {"MonopolyGame", {"Red: Space = roll, buy, confirm; A D = choose a card; S = don't buy;",
                        "Blue: Enter = roll, buy, confirm; ← → = choose a card; ↓ = don't buy;"}},
      {"PinballGame", {"Red: A D = aim; Space = fire;", "Blue: ← → = aim; Enter = fire;"}},
      {"BrushWarGame", {"Red: W A S D = move;", "Blue: ↑ ← ↓ → = move;"}},
      {"CatchAnimalsGame", {"Red: W A S D = move;", "Blue: ↑ ← ↓ → = move;"}},
      {"CountFishGame", {"Red: W = one fish more; S = one fish fewer;", "Blue: ↑ = one fish more; ↓ = one fish fewer;"}},
      {"MonkeyJumpingGame", {"Red: Space = jump;", "Blue: Enter = jump;"}},
      {"AnswerGame", {"Red: A S D = pick an answer;", "Blue: ← ↓ → = pick an answer;"}},
      {"SkyscraperGame", {"Red: Space = drop the block;", "Blue: Enter = drop the block;"}},
      {"MazeGame", {"Red: W A S D = move;", "Blue: ↑ ← ↓ → = move;"}},
      {"MusicGame", {"Red: A S W D = your four roads, hold for long tiles;",
                     "Blue: ← ↓ ↑ → = your four roads, hold for long tiles;"}},
      {"RoadWarGame", {"Red: A D = change lane;", "Blue: ← → = change lane;"}},
      {"KanGarooGame", {"Red: Space = jump;", "Blue: Enter = jump;"}},
      {"SnakeGame", {"Red: W A S D = steer;", "Blue: ↑ ← ↓ → = steer;"}},
      {"ArcheryGame", {"Red: A D = aim; Space = hold to draw, let go to shoot;",
                       "Blue: ← → = aim; Enter = hold to draw, let go to shoot;"}},
      {"CatGame", {"Red: A D = move;", "Blue: ← → = move;"}},
      {"BirdGame", {"Red: Space = flap;", "Blue: Enter = flap;"}},
      {"WhackamoleGame", {"Red: 1 2 3 / Q W E / A S D / Z X C = hit a hole;",
                          "Blue: 7 8 9 / U I O / J K L / M , . = hit a hole;"}},
      {"BouncyBallGame", {"Red: Space = turn round;", "Blue: Enter = turn round;"}},
      {"ShootGame", {"Red: Space = fire;", "Blue: Enter = fire;"}},
  };
  const auto games = testing_support::BuiltGames();
  // Equal sizes, together with the lookup for each game below, tie the table to the list of built
  // games: adding or removing a game fails here until the table follows.
  ASSERT_EQ(games.size(), expected.size());
  for (const std::string& game : games) {
    SCOPED_TRACE(game);
    // Must come before the at() calls, which would throw for a game that is not in the table.
    ASSERT_TRUE(expected.count(game)) << "a game without an expected key table";
    const Shown shown = Open(dp::ActivityUrls::GameInfo, game);
    EXPECT_EQ(shown.red, expected.at(game).red);
    EXPECT_EQ(shown.blue, expected.at(game).blue);
  }
}

TEST_F(KeysOnTheDialog, TheKeysAreInThePlayersLanguage) {
  // Names of keys are translated as well as the phrases: Space becomes Leertaste, while letters,
  // arrows and Enter stay as they are.
  UseLanguage(Language::ELanguageType::German);
  const Shown tank = Open(dp::ActivityUrls::GameInfo, "TankGame");
  EXPECT_EQ(tank.red, "Rot: W A S D = bewegen; Leertaste = feuern;");
  EXPECT_EQ(tank.blue, "Blau: ↑ ← ↓ → = bewegen; Enter = feuern;");
  EXPECT_EQ(Open(dp::ActivityUrls::GameInfo, "ArcheryGame").red,
            "Rot: A D = zielen; Leertaste = halten zum Spannen, loslassen zum Schießen;");
}

// Every phrase a game can name is in every language's table, in that language's own words.
TEST_F(KeysOnTheDialog, EveryLanguageWordsEveryPhrase) {
  UseLanguage(Language::ELanguageType::English);
  // Copied by value on purpose: UseLanguage replaces LanguageData on each pass below, and a
  // reference into the English table would not outlast that.
  const auto english = Language::LanguageMg::Instance().LanguageData->KeyHelp->does;
  for (int i = 0; i < Language::kLanguageCount; ++i) {
    UseLanguage(Language::ELanguageType(i));
    // Refers into the table loaded just above, so it has to be taken afresh in each pass, after
    // UseLanguage.
    const auto& words = Language::LanguageMg::Instance().LanguageData->KeyHelp;
    ASSERT_TRUE(words) << i;
    for (dp::KeyDoes does : dp::AllKeyPhrases()) {
      const std::string key = dp::PhraseKey(does);
      SCOPED_TRACE(std::string(Language::ToString(Language::ELanguageType(i))) + " " + key);
      ASSERT_TRUE(words->does.count(key));
      EXPECT_FALSE(words->does.at(key).empty());
      // English would only be compared with itself. In the other languages a phrase equal to the
      // English one counts as untranslated.
      if (i != int(Language::ELanguageType::English)) {
        EXPECT_NE(words->does.at(key), english.at(key));
      }
    }
  }
}

TEST_F(KeysOnTheDialog, TheNextGameShowsRedsKeysAloneAgainstTheComputer) {
  dp::MatchMg::Instance().RefreshPkGame();
  for (const bool vsAi : {false, true}) {
    // Set before Open, so the dialog is built for the right kind of opponent. Both kinds are tried
    // in turn on the same running game.
    dp::GameMg::Instance().PkType = vsAi ? dp::EPKType::AI : dp::EPKType::User;
    const Shown shown = Open(dp::ActivityUrls::PkGameInfo, "");
    SCOPED_TRACE(vsAi);
    // rfind with position 0 tests for a prefix. Only the side's name is checked, since the test
    // does not fix which game comes next and so cannot know its keys.
    EXPECT_EQ(shown.red.rfind("Red:", 0), 0u) << shown.red;
    EXPECT_EQ(shown.blue.empty(), vsAi) << shown.blue;
  }
}

}  // namespace
