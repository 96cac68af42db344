#include <gtest/gtest.h>

#include <map>
#include <set>

#include "games/whackamole/WhackamoleTuning.h"
#include "games/whackamole/tests/WhackamoleTable.h"

namespace WhackamoleGame {
namespace {
using testing_support::Table;

constexpr const char* kShow = "Sound/WhackamoleGame/show";
constexpr const char* kPia = "Sound/WhackamoleGame/pia";

// Whoever taps, the point goes to the mole's colour: blue's half tapping a red mole scores for
// red and red's half tapping a blue mole for blue.
TEST(WhackamoleRules, APointGoesToTheMolesColour) {
  Table table(true);
  ASSERT_TRUE(table.Started());
  struct Case {
    EMouseType colour;
    const char* red;
    const char* blue;
  };
  for (Case c : {Case{EMouseType::Red, "01", "0"}, Case{EMouseType::Blue, "01", "01"},
                 Case{EMouseType::Blue, "01", "02"}, Case{EMouseType::Red, "02", "02"}}) {
    MouseBoxMg* hole = table.WaitForUp(c.colour);
    ASSERT_NE(hole, nullptr);
    table.TapMole(*hole);
    EXPECT_EQ(hole->MouseState, EMouseState::Die);
    EXPECT_EQ(table.Score(true), c.red);
    EXPECT_EQ(table.Score(false), c.blue);
  }
  EXPECT_EQ(table.All("sound", "clip", kPia).size(), 4u);
}

// A rising mole cannot be hit yet; a falling one can, and the hit stops it where it was
// struck, stunned, until it drops back and waits for its next rise.
TEST(WhackamoleRules, OnlyAMoleThatIsUpCanBeHitAndAHitStopsItsFall) {
  Table table(true);
  ASSERT_TRUE(table.Started());
  auto rising = [](MouseBoxMg& h) {
    float y = h.moveBoxRt->anchoredPosition().y;
    return h.MouseState == EMouseState::Hide && y > -150 && y < -30;
  };
  MouseBoxMg* hole = nullptr;
  ASSERT_TRUE(table.RunUntil([&] { return (hole = table.Find(rising)) != nullptr; }, 20));
  table.TapMole(*hole);
  EXPECT_EQ(table.Score(true), "0");
  EXPECT_EQ(table.Score(false), "0");
  EXPECT_NE(hole->MouseState, EMouseState::Die);

  auto falling = [](MouseBoxMg& h) {
    float y = h.moveBoxRt->anchoredPosition().y;
    return h.MouseState == EMouseState::Show && y < -60 && y > -160;
  };
  ASSERT_TRUE(table.RunUntil([&] { return (hole = table.Find(falling)) != nullptr; }, 30));
  const bool red = hole->MouseType == EMouseType::Red;
  table.TapMole(*hole);
  EXPECT_EQ(table.Score(red), "01");
  const float struck = hole->moveBoxRt->anchoredPosition().y;
  for (int i = 0; i < 20; ++i) table.Frame();  // a third of a second: the fall would be over
  EXPECT_EQ(hole->MouseState, EMouseState::Die);
  EXPECT_FLOAT_EQ(hole->moveBoxRt->anchoredPosition().y, struck);
  for (int i = 0; i < 20; ++i) table.Frame();
  EXPECT_EQ(hole->MouseState, EMouseState::Hide);
  EXPECT_FLOAT_EQ(hole->moveBoxRt->anchoredPosition().y, -313);
  EXPECT_NE(hole->MouseType, EMouseType::Die);
}

// Before play starts no mole comes up and taps on the holes score nothing. The clock moves
// every round, whether or not the board is there yet.
TEST(WhackamoleRules, NothingHappensBeforePlayStarts) {
  Table table(true);
  while (!table.HostPlaying() && table.engine.time().time() < 10) {
    table.Frame();
    for (MouseBoxMg* h : table.Holes()) {
      EXPECT_NE(h->MouseState, EMouseState::Show);
      if (!table.HostPlaying()) table.TapMole(*h);
    }
  }
  ASSERT_TRUE(table.HostPlaying());
  EXPECT_EQ(table.Score(true), "0");
  EXPECT_EQ(table.Score(false), "0");
  EXPECT_TRUE(table.All("sound", "clip", kShow).empty());
  EXPECT_TRUE(table.All("sound", "clip", kPia).empty());
}

// Both sides reach 29; the next hit decides the game for that hit's colour, the game ends once,
// and moles still up afterwards score nothing.
TEST(WhackamoleRules, FromTwentyNineAllTheNextHitsColourWins) {
  for (EMouseType last : {EMouseType::Red, EMouseType::Blue}) {
    Table table(true);
    ASSERT_TRUE(table.Started());
    for (EMouseType colour : {EMouseType::Red, EMouseType::Blue})
      for (int i = 0; i < 29; ++i) {
        MouseBoxMg* hole = table.WaitForUp(colour);
        ASSERT_NE(hole, nullptr);
        table.TapMole(*hole);
      }
    ASSERT_EQ(table.Score(true), "29");
    ASSERT_EQ(table.Score(false), "29");
    MouseBoxMg* hole = table.WaitForUp(last);
    ASSERT_NE(hole, nullptr);
    table.TapMole(*hole);
    const bool redWins = last == EMouseType::Red;
    EXPECT_EQ(table.Score(redWins), "30");
    EXPECT_EQ(table.Score(!redWins), "29");
    EXPECT_FALSE(table.HostPlaying());

    // In the moment before the board goes away, a mole still up is tapped in vain.
    const size_t smacks = table.All("sound", "clip", kPia).size();
    MouseBoxMg* late = nullptr;
    ASSERT_TRUE(table.RunUntil([&] { return (late = table.Find([](MouseBoxMg& h) { return h.MouseState == EMouseState::Show; })); }, 0.6f));
    table.TapMole(*late);
    EXPECT_EQ(late->MouseState, EMouseState::Show);
    EXPECT_EQ(table.All("sound", "clip", kPia).size(), smacks);
    EXPECT_EQ(table.Score(redWins), "30");
    EXPECT_EQ(table.Score(!redWins), "29");
    ASSERT_TRUE(table.RunUntil([&] { return !table.All("dialog_open", "name", "GameEnd").empty(); }, 3));
    auto ends = table.All("game_end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0]["red_win"].get<bool>(), redWins);
  }
}

// The computer plays blue: how often it hits each colour depends on the difficulty. A red
// point can only be its gift here, as nobody plays red.
TEST(WhackamoleRules, TheComputersOddsFollowTheDifficulty) {
  struct Case {
    int difficulty;
    double redMin, redMax, blueMin;
  };
  for (Case c : {Case{0, 0.12, 0.45, 0.4}, Case{2, 0, 0, 0.7}}) {
    Table table(false, c.difficulty);
    ASSERT_TRUE(table.Started());
    std::map<EMouseType, int> shown;
    std::set<MouseBoxMg*> up;
    table.RunUntil(
        [&] {
          for (MouseBoxMg* h : table.Holes()) {
            bool isUp = h->MouseState == EMouseState::Show;
            if (isUp && up.insert(h).second) ++shown[h->MouseType];
            if (!isUp) up.erase(h);
          }
          return !table.HostPlaying();
        },
        300);
    ASSERT_FALSE(table.HostPlaying()) << c.difficulty;
    const int redPoints = std::stoi(table.Score(true)), bluePoints = std::stoi(table.Score(false));
    EXPECT_EQ(bluePoints, 30) << c.difficulty;
    const double redShare = double(redPoints) / shown[EMouseType::Red];
    const double blueShare = double(bluePoints) / shown[EMouseType::Blue];
    EXPECT_GE(redShare, c.redMin) << c.difficulty;
    EXPECT_LE(redShare, c.redMax) << c.difficulty;
    EXPECT_GE(blueShare, c.blueMin) << c.difficulty;
  }
}

// A pop sounds only when the game's source is quiet, so pops never pile up; every hit sounds.
TEST(WhackamoleRules, PopsDoNotPileUpAndEveryHitSounds) {
  Table table(true);
  ASSERT_TRUE(table.Started());
  int hits = 0;
  for (int i = 0; i < 12; ++i) {
    MouseBoxMg* hole = table.WaitForUp(i % 2 ? EMouseType::Red : EMouseType::Blue);
    ASSERT_NE(hole, nullptr);
    table.TapMole(*hole);
    ++hits;
  }
  auto& res = table.engine.resources();
  double quietFrom = -1;
  int pops = 0;
  for (auto& s : table.All("sound")) {
    const std::string clip = s["clip"];
    if (clip != kShow && clip != kPia) continue;
    const double t = s["t"];
    if (clip == kShow) {
      EXPECT_GE(t, quietFrom - 1e-6) << "a pop over a sound still playing";
      ++pops;
    }
    quietFrom = std::max(quietFrom, t + res.LoadClip(clip)->Seconds());
  }
  EXPECT_GT(pops, 0);
  EXPECT_EQ(table.All("sound", "clip", kPia).size(), size_t(hits));
}

// With the sound switch off the game makes no sound of its own, pops nor hits.
TEST(WhackamoleRules, TheSoundSwitchSilencesEverySound) {
  Table table(true);
  ASSERT_TRUE(table.Started());
  dp::ConfigData::Instance().IsSound = false;
  for (EMouseType colour : {EMouseType::Red, EMouseType::Blue, EMouseType::Red}) {
    MouseBoxMg* hole = table.WaitForUp(colour);
    ASSERT_NE(hole, nullptr);
    table.TapMole(*hole);
  }
  for (auto& s : table.All("sound")) EXPECT_EQ(std::string(s["clip"]).find("WhackamoleGame"), std::string::npos);
  EXPECT_EQ(table.Score(true), "02");
}

// A tap on the lawn that no mole takes leaves a ripple there; spent ripples are reused.
TEST(WhackamoleRules, TapsOnTheLawnRippleAndRipplesAreReused) {
  Table table(true);
  ASSERT_TRUE(table.Started());
  // Red's lawn, below its bottom row of holes.
  const eng::Vec2 lawn{400, 1218.f - kTuning.BoardHeight() / 2 + kTuning.BoardPadding / 2};
  table.Tap(lawn);
  table.Tap(lawn + eng::Vec2{100, 0});
  auto ripples = [&] {
    std::vector<eng::Node*> out;
    for (auto& c : table.engine.scene().root()->FindDeep("WhackamoleGame")->children())
      if (c->name() == "TriggerAni") out.push_back(c.get());
    return out;
  };
  ASSERT_EQ(ripples().size(), 2u);
  EXPECT_NEAR(ripples()[0]->position().x, lawn.x, 1);
  EXPECT_NEAR(ripples()[0]->position().y, lawn.y, 1);
  for (int i = 0; i < 40; ++i) table.Frame();
  EXPECT_FALSE(ripples()[0]->activeSelf());
  table.Tap(lawn);
  EXPECT_EQ(ripples().size(), 2u);
  EXPECT_TRUE(ripples()[0]->activeSelf());
  EXPECT_EQ(table.Score(true), "0");
  EXPECT_EQ(table.Score(false), "0");
}

}  // namespace
}  // namespace WhackamoleGame
