#include <gtest/gtest.h>

#include <string>

#include "core/GameBoxMg.h"
#include "engine/anim/Animator.h"
#include "games/kangaroo/GroundMgr.h"
#include "games/kangaroo/GroundPosition.h"
#include "games/kangaroo/JumpAi.h"
#include "games/kangaroo/KangarooTuning.h"
#include "games/kangaroo/tests/KangarooTable.h"
#include "util/timer/GameTimer.h"

namespace KanGarooGame {
namespace {
using testing_support::Table;
constexpr const char* kDown = "Sound/KanGarooGame/down";

// A tap goes to both kangaroos and only the rear one leaps. Taps during the wind-up and in the
// first half of the arc change nothing; one in phase 2 plays the landing state and drops; one
// in phase 3 drops without playing it again; taps during the drop change nothing.
TEST(KangarooRules, TheTapLeapsTheRearOneAndDropsItPastTheMiddle) {
  for (int dropPhase : {2, 3}) {
    Table t(true);
    ASSERT_TRUE(t.Started());
    KangarooJump* rear = t.Rear(true);
    KangarooJump* front = rear == t.K(true, 1) ? t.K(true, 2) : t.K(true, 1);
    int ends = 0;
    rear->onEndAction.Add([&ends] { ++ends; });
    t.TapSide(true);
    EXPECT_EQ(rear->onJump, -1);
    EXPECT_EQ(front->onJump, 0);
    t.TapSide(true);
    EXPECT_EQ(rear->onJump, -1) << "a tap in the wind-up";
    ASSERT_TRUE(t.RunUntil([&] { return rear->onJump >= 1; }, 1));
    ASSERT_FALSE(rear->canBreakJump);
    t.QuickTap(Table::kRedPoint);
    EXPECT_NE(rear->onJump, 4) << "a tap before the middle of the arc";
    ASSERT_TRUE(t.RunUntil([&] { return rear->canBreakJump && rear->onJump == dropPhase; }, 1)) << dropPhase;
    const int endsBefore = ends;
    t.TapSide(true);
    EXPECT_EQ(rear->onJump, 4) << dropPhase;
    EXPECT_EQ(ends, dropPhase == 2 ? endsBefore + 1 : endsBefore) << dropPhase;
    t.TapSide(true);
    t.TapSide(true);
    EXPECT_EQ(t.Events("drop", "red"), 1u);
    EXPECT_EQ(t.Events("leap", "red"), 1u) << "the partner does not leap while one is in the air";
    ASSERT_TRUE(t.RunUntil([&] { return t.Standing(true); }, 2));
    EXPECT_EQ(rear->node()->localPosition().y, front->node()->localPosition().y) << "it dropped to the ground";
    EXPECT_GT(rear->node()->localPosition().x, front->node()->localPosition().x);
  }
}

// Every way to tap reaches its own side only: a finger or the mouse on the side's half, the
// side's key, a finger down and up inside one frame. Against the computer blue's half and key
// do nothing.
TEST(KangarooRules, EachSideLeapsFromItsOwnHalfOrKey) {
  struct Case {
    const char* input;
    bool red;
    bool vsHuman;
    bool leaps;
  } cases[] = {{"touch", true, true, true},   {"touch", false, true, true}, {"quick", true, false, true},
               {"quick", false, true, true},  {"mouse", false, true, true}, {"key", true, false, true},
               {"key", false, true, true},    {"touch", false, false, false}, {"key", false, false, false}};
  for (const Case& c : cases) {
    Table t(c.vsHuman);
    ASSERT_TRUE(t.Started());
    const std::string which = std::string(c.input) + (c.red ? " red" : " blue") + (c.vsHuman ? " vs human" : " vs ai");
    // The computer's own first leap is under way: wait until blue stands again.
    ASSERT_TRUE(t.RunUntil([&] { return t.Standing(false) && t.Standing(true); }, 4)) << which;
    const size_t before = t.Events("leap", c.red ? "red" : "blue");
    const size_t otherBefore = t.Events("leap", c.red ? "blue" : "red");
    const eng::Vec2 p = c.red ? Table::kRedPoint : Table::kBluePoint;
    const std::string input = c.input;
    if (input == "touch") t.Tap(p);
    else if (input == "quick") t.QuickTap(p);
    else if (input == "mouse") {
      t.engine.input().QueueMouseButton(true, p);
      t.Frame();
      t.engine.input().QueueMouseButton(false, p);
      t.Frame();
    } else t.Key(c.red ? "space" : "return");
    EXPECT_EQ(t.Events("leap", c.red ? "red" : "blue"), before + (c.leaps ? 1 : 0)) << which;
    // The other side stands still, unless it is the computer leaping by itself.
    if (!c.red || c.vsHuman) {
      EXPECT_EQ(t.Events("leap", c.red ? "blue" : "red"), otherBefore) << which;
    }
  }
}

// Before play starts nothing leaps, whatever is tapped during the countdown, and nothing is
// left over to leap once play starts.
TEST(KangarooRules, NoLeapBeforePlay) {
  Table t(true);
  ASSERT_TRUE(t.RunUntil([&] { return t.Game() != nullptr; }, 3));
  for (int i = 0; i < 6; ++i) {
    t.TapSide(true);
    t.QuickTap(Table::kBluePoint);
    t.Key("space");
  }
  EXPECT_FALSE(t.HostPlaying());
  ASSERT_TRUE(t.Started());
  t.Run(1);
  EXPECT_TRUE(t.All("game_event").empty());
  EXPECT_EQ(t.K(true, 1)->onJump, 0);
  EXPECT_EQ(t.K(true, 2)->onJump, 0);
  EXPECT_EQ(t.Score(true), "0");
}

// The opening course: the first full leap lands on the piece the pair started on and scores
// nothing; the second lands on the next piece: one point. A drop back onto that piece scores
// nothing again. Every landing is heard; the pair's first touch of the ground at the start is
// not.
TEST(KangarooRules, NewPiecesScoreOnce) {
  Table t(true);
  ASSERT_TRUE(t.Started());
  EXPECT_EQ(t.All("sound", "clip", kDown).size(), 0u);
  ASSERT_TRUE(t.LeapFull(true));
  EXPECT_EQ(t.Score(true), "0");
  EXPECT_EQ(t.All("score", "side", "red").size(), 1u) << "only the opening 0";
  ASSERT_TRUE(t.LeapFull(true));
  EXPECT_EQ(t.Score(true), "01");
  // The third full leap would end in the gap: drop before it, back onto the same piece.
  ASSERT_TRUE(t.LeapAndDrop(true, t.FrameX(true, t.Rear(true)->jumpTransform.get()) + 0.05f));
  ASSERT_TRUE(t.RunUntil([&] { return t.Standing(true); }, 2));
  EXPECT_EQ(t.Score(true), "01");
  EXPECT_TRUE(t.HostPlaying());
  EXPECT_EQ(t.All("sound", "clip", kDown).size(), 3u);
  EXPECT_EQ(t.Score(false), "0");
}

// A side that keeps landing on new pieces while the other stands: a lead of three lets play go
// on, the fourth point ends the race at once for the leader.
TEST(KangarooRules, ALeadOfFourWins) {
  Table t(true);
  ASSERT_TRUE(t.Started());
  int lead = 0;
  for (int leap = 0; leap < 40 && t.HostPlaying(); ++leap) {
    lead = t.Game()->GardeVal() - t.Game()->GardeEnemyVal();
    if (lead == 3) {
      EXPECT_TRUE(t.HostPlaying());
    }
    ASSERT_TRUE(t.RunUntil([&] { return t.Standing(true); }, 3));
    // Red plans each leap as the computer does and taps a moment before the edge, as a player
    // who knows the game would, since a tap takes effect in the next frame.
    JumpAi brain(t.K(true, 1)->node(), t.K(true, 2)->node(), t.Side(true)->groundMgr.get(), kTuning.jumpDistance,
                 true, 2, t.Side(true)->node());
    brain.StartThink();
    t.TapSide(true);
    if (brain.NeedBreak) {
      KangarooJump* k = t.Moving(true);
      ASSERT_NE(k, nullptr);
      auto due = [&] {
        const float step = ToWorld(k->NextPosition().x - k->node()->localPosition().x);
        return k->canBreakJump && t.FrameX(true, k->node()) + 2 * step >= brain.targetX;
      };
      ASSERT_TRUE(t.RunUntil(due, 3));
      t.QuickTap(Table::kRedPoint);
    }
    t.RunUntil([&] { return !t.HostPlaying() || t.Standing(true); }, 3);
  }
  const auto ends = t.All("game_end");
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_TRUE(ends[0]["red_win"].get<bool>());
  EXPECT_EQ(t.Score(true), "04");
  EXPECT_EQ(ends[0]["t"], t.All("score", "side", "red").back()["t"]) << "the end comes with the fourth point";
  EXPECT_TRUE(t.All("game_event", "name", "fall").empty());
}

// The side that falls loses, also at 0 : 0 where the scores alone would give red the tie; the
// fallen side's score shows 0. Both kangaroos of the pair report the fall; the race ends once,
// half a second after the fall.
TEST(KangarooRules, TheSideThatFallsLoses) {
  for (bool red : {true, false}) {
    Table t(true);
    ASSERT_TRUE(t.Started());
    ASSERT_TRUE(t.LeapFull(red));
    // The second leap dropped over the first gap.
    const float gap = t.Gaps(red).front();
    ASSERT_TRUE(t.LeapAndDrop(red, gap));
    ASSERT_TRUE(t.RunUntil([&] { return !t.All("game_end").empty(); }, 3)) << red;
    t.Run(1);
    const auto ends = t.All("game_end");
    ASSERT_EQ(ends.size(), 1u) << red;
    EXPECT_EQ(ends[0]["red_win"].get<bool>(), !red) << red;
    const double fell = t.All("game_event", "name", "fall").front()["t"];
    EXPECT_NEAR(ends[0]["t"].get<double>() - fell, kTuning.dieDelay, 0.05) << red;
    EXPECT_EQ(t.All("score", "side", red ? "red" : "blue").back()["text"], "00") << red;
    EXPECT_EQ(t.All("sound", "clip", "Sound/KanGarooGame/fall").size(), 1u) << red;
  }
}

// The race ends once when its ends coincide: a fall, a lead of four and the clock in the same
// moment give one end, the first one's.
TEST(KangarooRules, TheRaceEndsOnce) {
  Table t(true);
  ASSERT_TRUE(t.Started());
  KangarooBroGameMg* game = t.Game();
  game->SetRedScore(4);
  game->ScoreDisWin();
  game->OnDie(true);
  game->OnDie(false);
  game->scoundTime = 1;
  t.Run(2);
  const auto ends = t.All("game_end");
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_TRUE(ends[0]["red_win"].get<bool>());
  EXPECT_EQ(t.All("score", "side", "red").back()["text"], "04") << "no score changes after the end";
  EXPECT_EQ(t.All("score", "side", "blue").size(), 1u);
}

// Scores tied when the clock runs out: a second later the clock shows 60 again and play goes on.
TEST(KangarooRules, ATiedClockStartsAgain) {
  Table t(true, 1, 1.f / 30);
  ASSERT_TRUE(t.Started());
  t.Game()->scoundTime = 3;
  ASSERT_TRUE(t.RunUntil([&] { return t.Game()->scoundTime == 0; }, 4));
  eng::Text* clock = t.Game()->timeText.get();
  EXPECT_EQ(clock->text(), "0");
  t.Run(0.5f);
  EXPECT_EQ(clock->text(), "0");
  t.Run(0.6f);
  EXPECT_EQ(clock->text(), "60");
  EXPECT_TRUE(t.HostPlaying());
  EXPECT_TRUE(t.All("game_end").empty());
  // With a point ahead when it next runs out, red wins on time.
  ASSERT_TRUE(t.LeapFull(true));
  ASSERT_TRUE(t.LeapFull(true));
  t.Game()->scoundTime = 2;
  ASSERT_TRUE(t.RunUntil([&] { return !t.All("game_end").empty(); }, 3));
  EXPECT_TRUE(t.All("game_end")[0]["red_win"].get<bool>());
}

// The course comes from its own stream: the same seed gives the same course against every
// computer and between two people, however differently the computer draws.
TEST(KangarooRules, TheCourseDependsOnTheSeedAlone) {
  std::vector<float> courses[3];
  const bool human[3] = {false, false, true};
  const int level[3] = {0, 2, 1};
  for (int i = 0; i < 3; ++i) {
    Table t(human[i], level[i], 1.f / 30);
    ASSERT_TRUE(t.Started());
    // Long enough for the computer to draw its delays and drop chances between refills.
    t.Run(3.5f);
    ASSERT_NE(t.Game(), nullptr) << i;
    for (int k = 0; k < 6; ++k) t.Game()->goundData.GatMapData(true);
    courses[i] = t.Game()->goundData.CreateData;
  }
  for (int i = 1; i < 3; ++i) {
    const size_t n = std::min(courses[0].size(), courses[i].size());
    ASSERT_GE(n, 6u);
    EXPECT_TRUE(std::equal(courses[0].begin(), courses[0].begin() + long(n), courses[i].begin())) << i;
  }
}

// The leap runs on the physics step: the same taps land the pair on the same spots at 60 and at
// 20 frames a second.
TEST(KangarooRules, LongFramesLandWhereShortOnesDo) {
  float landed[2][2];
  const float frames[2] = {1.f / 60, 1.f / 20};
  for (int f = 0; f < 2; ++f) {
    Table t(true, 1, frames[f]);
    ASSERT_TRUE(t.Started());
    ASSERT_TRUE(t.LeapFull(true));
    ASSERT_TRUE(t.LeapFull(true));
    landed[f][0] = t.FrameX(true, t.K(true, 1)->node());
    landed[f][1] = t.FrameX(true, t.K(true, 2)->node());
  }
  EXPECT_NEAR(landed[0][0], landed[1][0], 0.01f);
  EXPECT_NEAR(landed[0][1], landed[1][1], 0.01f);
}

// Leaving mid-race, while the computer waits to leap again: the race and everything it made
// go, and its delayed leap never comes.
TEST(KangarooRules, LeavingMidRaceLeavesNothing) {
  Table t(false, 2);
  ASSERT_TRUE(t.Started());
  ASSERT_TRUE(t.RunUntil([&] { return t.Events("land", "blue") >= 1 && t.Standing(false); }, 4));
  ASSERT_GT(dp::GameTimer::Do().PendingCount(), 0u) << "the computer's next leap is waiting";
  dp::GameBoxMg::Instance()->ExitGame();
  const size_t events = t.All("game_event").size();
  t.Run(3);
  EXPECT_EQ(t.Game(), nullptr);
  EXPECT_EQ(t.Find("GroundPosition"), nullptr);
  EXPECT_EQ(t.Find("Kangaroo1"), nullptr);
  EXPECT_EQ(t.All("game_event").size(), events);
  EXPECT_TRUE(t.All("game_end").empty());
}

// The computer's levels over the same seeds: it races on (red's score is kept level with blue's,
// so no lead ends the race) until it misses a drop and falls. The easy computer drops about
// three times before its first miss, the hard one many more.
TEST(KangarooRules, TheHarderComputerDropsLongerBeforeItFalls) {
  const int seeds = 6;
  int drops[2] = {0, 0};
  const int levels[2] = {0, 2};
  for (int l = 0; l < 2; ++l)
    for (int seed = 1; seed <= seeds; ++seed) {
      Table t(false, levels[l], 1.f / 30);
      t.engine.random().Seed(uint64_t(seed));
      ASSERT_TRUE(t.Started());
      t.RunUntil([&] {
        if (t.Game() && t.HostPlaying() && t.Game()->GardeVal() != t.Game()->GardeEnemyVal())
          t.Game()->SetRedScore(t.Game()->GardeEnemyVal());
        return !t.HostPlaying();
      }, 90);
      drops[l] += int(t.Events("drop", "blue"));
    }
  EXPECT_GT(drops[1], 2 * drops[0]) << "easy dropped " << drops[0] << " times, hard " << drops[1];
  EXPECT_LE(drops[0], seeds * 6) << "about three drops before the first miss at easy";
}

}  // namespace
}  // namespace KanGarooGame
