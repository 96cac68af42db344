#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/whackamole/WhackamoleTuning.h"
#include "games/whackamole/tests/WhackamoleTable.h"
#include "tests/fixtures/RunGame.h"
#include "util/Palette.h"

namespace WhackamoleGame {
namespace {
using testing_support::Table;

constexpr const char* kPia = "Sound/WhackamoleGame/pia";

const char* KeyOf(bool red, int hole) { return WhackamoleKeys.For(red)[size_t(hole)]; }

// Each side's block of keys lies like the board: the top row of keys on the top row of holes,
// left to right.
TEST(WhackamoleKeys, EachSidesKeyBlockIsShapedLikeTheBoard) {
  Table table(true);
  ASSERT_TRUE(table.Started());
  const auto holes = table.KeyedHoles();
  ASSERT_EQ(holes.size(), WhackamoleKeys.red.size());
  auto at = [&](int i) { return holes[size_t(i)]->node()->position(); };
  for (int i = 0; i < int(holes.size()); ++i) {
    const int col = i % kTuning.Columns, row = i / kTuning.Columns;
    if (col > 0) {
      EXPECT_GT(at(i).x, at(i - 1).x) << KeyOf(true, i) << " / " << KeyOf(false, i);
    }
    if (row > 0) {
      EXPECT_LT(at(i).y, at(i - kTuning.Columns).y) << KeyOf(true, i) << " / " << KeyOf(false, i);
    }
  }
}

// A key hits its hole's mole as a tap would, whoever's colour it is; against the computer
// blue's keys do nothing. Some presses go down and up inside one frame.
TEST(WhackamoleKeys, AKeyHitsItsHolesMoleAsATapWould) {
  struct Case {
    bool vsHuman;
    bool redKey;
    EMouseType colour;
    bool quick;
    bool hits;
  };
  const Case cases[] = {
      {true, true, EMouseType::Red, false, true},  {true, true, EMouseType::Blue, true, true},
      {true, false, EMouseType::Red, true, true},  {true, false, EMouseType::Blue, false, true},
      {false, true, EMouseType::Blue, true, true}, {false, false, EMouseType::Blue, false, false},
      {false, false, EMouseType::Red, true, false},
  };
  for (bool vsHuman : {true, false}) {
    Table table(vsHuman);
    ASSERT_TRUE(table.Started());
    for (const Case& c : cases) {
      if (c.vsHuman != vsHuman) continue;
      SCOPED_TRACE(std::string(c.redKey ? "red" : "blue") + " key on a " +
                   (c.colour == EMouseType::Red ? "red" : "blue") + (vsHuman ? " mole, two people" : " mole, vs computer"));
      MouseBoxMg* hole = table.WaitForUp(c.colour);
      ASSERT_NE(hole, nullptr);
      const bool red = c.colour == EMouseType::Red;
      const std::string before = table.Score(red);
      const size_t smacks = table.All("sound", "clip", kPia).size();
      const char* key = KeyOf(c.redKey, table.HoleIndex(hole));
      if (c.quick) table.QuickKey(key);
      else table.Key(key);
      EXPECT_EQ(hole->MouseState == EMouseState::Die, c.hits);
      EXPECT_EQ(table.Score(red) != before, c.hits);
      EXPECT_EQ(table.All("sound", "clip", kPia).size() - smacks, c.hits ? 1u : 0u);
      if (!c.hits) {
        EXPECT_TRUE(table.Ripples().empty());
      }
    }
  }
}

// A key on a hole with no mole up ripples on that hole in the colour of the side that pressed
// and scores nothing; before play starts a key does nothing at all.
TEST(WhackamoleKeys, AKeyOnAnEmptyHoleRipplesThereAndNothingActsBeforePlay) {
  Table table(true);
  ASSERT_TRUE(table.RunUntil([&] { return !table.KeyedHoles().empty(); }, 3));
  ASSERT_FALSE(table.HostPlaying());
  for (bool red : {true, false})
    for (int i = 0; i < 12; ++i) table.QuickKey(KeyOf(red, i));
  EXPECT_TRUE(table.Ripples().empty());
  ASSERT_TRUE(table.Started());

  MouseBoxMg* empty = table.Find([](MouseBoxMg& h) { return h.MouseState == EMouseState::Hide && h.moveBoxRt->anchoredPosition().y < -300; });
  ASSERT_NE(empty, nullptr);
  table.Key(KeyOf(false, table.HoleIndex(empty)));
  const auto ripples = table.Ripples();
  ASSERT_EQ(ripples.size(), 1u);
  EXPECT_LT((ripples[0]->position() - empty->node()->position()).Length(), kTuning.CellHeight / 2);
  EXPECT_EQ(ripples[0]->GetComponent<eng::Image>()->color().b, dp::Palette::BlueLight.b);
  EXPECT_EQ(table.Score(true), "0");
  EXPECT_EQ(table.Score(false), "0");
  EXPECT_TRUE(table.All("sound", "clip", kPia).empty());
}

// Red alone, by keys at 20 frames a second, hits every red mole as it comes up and wins 30 : 0.
TEST(WhackamoleKeys, AGameIsWonByKeysAlone) {
  Table table(true, 1, 1.f / 20);
  ASSERT_TRUE(table.Started());
  for (int i = 0; i < 20 * 120 && table.All("game_end").empty(); ++i) {
    if (MouseBoxMg* up = table.Find([](MouseBoxMg& h) { return Table::Up(h, EMouseType::Red); }))
      table.Key(KeyOf(true, table.HoleIndex(up)));
    else
      table.Frame();
  }
  ASSERT_EQ(table.All("game_end").size(), 1u);
  EXPECT_TRUE(table.All("game_end").front()["red_win"].get<bool>());
  EXPECT_EQ(table.Score(true), "30");
  EXPECT_EQ(table.Score(false), "0");
}

// Blue's bottom-row keys are the comma and the full stop: scripts press them by those names.
TEST(WhackamoleKeys, ScriptsPressTheCommaAndTheFullStop) {
  std::string script = "0 wait play_start\n";
  for (int i = 0; i < 200; ++i) script += "+0.1 key ,\n+0.1 key .\n";
  auto run = ::testing_support::RunGame({"--game", "WhackamoleGame", "--vs", "human", "--seed", "3", "--exit-on",
                                       "sound:" + std::string(kPia), "--max-seconds", "50"},
                                      script);
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.All("game_event", "mole_hit").size(), 1u);
}

}  // namespace
}  // namespace WhackamoleGame
