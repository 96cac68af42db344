#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/GameBoxMg.h"
#include "engine/physics/Collider.h"
#include "games/knife/KnifeAiTriggerMg.h"
#include "games/knife/KnifeTuning.h"
#include "games/knife/tests/KnifeTable.h"

namespace KnifeGame {
namespace {
using testing_support::Table;

constexpr const char* kHitClip = "Sound/KnifeGame/hit";
constexpr const char* kTriggerClip = "Sound/KnifeGame/trigger";

// A knife that reaches the stake sticks, turns with it and scores; one thrown into a knife
// already stuck bounces off, scores nothing and leaves the field. Each is heard and shown on
// the clip's icons.
TEST(KnifeRules, AStuckKnifeScoresAndABouncedOneDoesNot) {
  Table t(true);
  ASSERT_TRUE(t.Started());
  ASSERT_TRUE(t.AimedThrow(true));
  t.Run(0.3f);
  EXPECT_EQ(t.Score(true), "01");
  ASSERT_EQ(t.StakeKnives().size(), 1u);
  EXPECT_EQ(t.StakeKnives()[0]->knifeState, EKnifeState::Hit);
  EXPECT_EQ(t.Count("knife_stuck", "red"), 1u);
  EXPECT_EQ(t.All("sound", kHitClip).size(), 1u);
  const float turnedFrom = t.StakeKnives()[0]->node()->rotation();
  t.Run(0.5f);
  EXPECT_GT(std::abs(t.StakeKnives()[0]->node()->rotation() - turnedFrom), 20.f) << "stuck knives turn with the stake";

  // Red's knife comes round to blue's line; blue throws into it.
  ASSERT_TRUE(t.ThrowIntoAKnife(false));
  t.Run(0.1f);
  EXPECT_EQ(t.Count("knife_bounced", "blue"), 1u);
  eng::Node* spark = t.Game()->gameBoxRt->Find("FailAni");
  ASSERT_NE(spark, nullptr);
  EXPECT_GT(spark->localPosition().y, kTuning.StakeRadius) << "it bounced off the handle, outside the stake";
  EXPECT_EQ(t.Score(false), "0");
  EXPECT_EQ(t.Score(true), "01");
  EXPECT_EQ(t.All("sound", kTriggerClip).size(), 1u);
  EXPECT_EQ(t.StakeKnives().size(), 1u);
  t.Run(0.6f);
  int flying = 0;
  for (auto* k : t.engine.scene().root()->GetComponentsInChildren<KnifeMg>())
    if (k->knifeState == EKnifeState::Rebound) ++flying;
  EXPECT_EQ(flying, 0) << "a bounced knife leaves the field and is gone";
}

// Pointer, touch and keys all throw, each for its own side: a touch or click below the middle
// throws red's knife, above it blue's; Space is red's key and Return blue's. Against the
// computer, blue's half and blue's key do nothing.
TEST(KnifeRules, EachSideThrowsFromItsOwnHalfOrKey) {
  struct Case {
    const char* input;  // "touch", "mouse", "key"
    bool red;
  };
  for (bool vsHuman : {true, false}) {
    Table t(vsHuman, 2);
    ASSERT_TRUE(t.Started());
    // The computer holds its knife here, so any blue throw would be the input's.
    t.Clip(false)->aiDelayTime = 1e6f;
    size_t red = 0, blue = 0;
    for (Case c : {Case{"touch", true}, Case{"touch", false}, Case{"mouse", true}, Case{"mouse", false},
                   Case{"key", true}, Case{"key", false}}) {
      const std::string what = std::string(c.input) + (c.red ? " red" : " blue") + (vsHuman ? "" : " vs computer");
      ASSERT_TRUE(t.RunUntil([&] { return t.Ready(true) && (!vsHuman || t.Ready(false)); }, 2)) << what;
      const std::string input = c.input;
      if (input == "touch") {
        t.TapSide(c.red);
      } else if (input == "mouse") {
        const eng::Vec2 p = c.red ? Table::kRedPoint : Table::kBluePoint;
        t.engine.input().QueueMouseButton(true, p);
        t.Frame();
        t.engine.input().QueueMouseButton(false, p);
        t.Frame();
      } else {
        const char* key = c.red ? "space" : "return";
        t.engine.input().QueueKey(key, true);
        t.Frame();
        t.engine.input().QueueKey(key, false);
        t.Frame();
      }
      if (c.red) red += 1;
      else if (vsHuman) blue += 1;
      EXPECT_EQ(t.Count("throw", "red"), red) << what;
      EXPECT_EQ(t.Count("throw", "blue"), blue) << what;
    }
  }
}

// Before play starts (the countdown), taps and keys throw nothing and the stake stands still.
TEST(KnifeRules, NothingIsThrownAndNothingTurnsBeforePlayStarts) {
  Table t(true);
  ASSERT_TRUE(t.Loaded());
  for (int finger = 1; t.engine.time().time() < 10; ++finger) {
    t.engine.input().QueueTouch(finger, eng::TouchPhase::Began, Table::kRedPoint);
    t.engine.input().QueueTouch(1000 + finger, eng::TouchPhase::Began, Table::kBluePoint);
    t.engine.input().QueueKey("space", finger % 2 == 0);
    t.Frame();
    t.engine.input().QueueTouch(finger, eng::TouchPhase::Ended, Table::kRedPoint);
    t.engine.input().QueueTouch(1000 + finger, eng::TouchPhase::Ended, Table::kBluePoint);
    if (t.HostPlaying()) break;
    ASSERT_FLOAT_EQ(t.Stake()->node()->localRotation(), 0);
    ASSERT_TRUE(t.All("game_event", "throw").empty());
  }
  ASSERT_TRUE(t.HostPlaying());
  EXPECT_EQ(t.Score(true), "0");
  EXPECT_EQ(t.Score(false), "0");
}

// A stage ends 1.5 s after the second clip's last knife, not the first's: then the stake
// slides out and back with preset knives of neither side (1 or 2 in the second stage), taps
// throw nothing and the stake does not turn until it is back, and both clips start afresh
// with the scores kept.
TEST(KnifeRules, TheNextStageWaitsForBothClipsAndBringsPresetKnives) {
  Table t(true);
  ASSERT_TRUE(t.Started());
  const int n = kTuning.KnivesPerStage;
  for (int i = 0; i < n; ++i) ASSERT_TRUE(t.AimedThrow(true)) << i;
  t.Run(2.f);
  EXPECT_EQ(t.All("game_event", "stage").size(), 1u) << "blue still holds its knives";
  EXPECT_TRUE(t.Game()->IsGameStart);
  EXPECT_EQ(t.Clip(true)->mKnifeMg, nullptr);
  for (int i = 0; i < n; ++i) ASSERT_TRUE(t.AimedThrow(false, 15)) << i;
  ASSERT_TRUE(t.RunUntil([&] { return t.All("game_event", "stage").size() == 2; }, 3));
  const std::string red = t.Score(true), blue = t.Score(false);
  EXPECT_EQ(std::stoi(red) + std::stoi(blue), int(t.Count("knife_stuck", "red") + t.Count("knife_stuck", "blue")));

  // The slide: no throwing, no turning.
  EXPECT_FALSE(t.Game()->IsGameStart);
  const float angle = t.Stake()->node()->localRotation();
  for (int i = 0; i < 10; ++i) {
    t.TapSide(true);
    t.TapSide(false);
  }
  EXPECT_FLOAT_EQ(t.Stake()->node()->localRotation(), angle);
  EXPECT_EQ(t.All("game_event", "throw").size(), size_t(2 * n));
  ASSERT_TRUE(t.RunUntil([&] { return t.Game()->IsGameStart; }, 2.5f));
  EXPECT_EQ(t.All("game_event", "stage_ready").size(), 1u);
  EXPECT_NEAR(t.Stake()->node()->localPosition().x, 0, 0.01);

  const int presets = t.All("game_event", "stage")[1]["presets"];
  EXPECT_GE(presets, 1);
  EXPECT_LE(presets, 2);
  ASSERT_EQ(t.StakeKnives().size(), size_t(presets));
  for (KnifeMg* k : t.StakeKnives()) {
    EXPECT_EQ(k->knifeType, EKnifeType::fix);
    const float a = std::fmod(k->node()->localRotation() + 360, 30.f);
    EXPECT_TRUE(a < 0.01f || a > 29.99f) << "preset knives sit on the twelve angles";
  }
  for (bool side : {true, false}) {
    EXPECT_EQ(t.Clip(side)->knifeIndex, 0);
    ASSERT_NE(t.Clip(side)->mKnifeMg, nullptr);
  }
  EXPECT_EQ(t.Score(true), red);
  EXPECT_EQ(t.Score(false), blue);
  EXPECT_TRUE(t.AimedThrow(true));
}

// The game does not end in the middle of a stage: red passes 20 with knives still in hand,
// goes on throwing, and the game ends once, after both clips of that stage are done.
TEST(KnifeRules, TheGameEndsAfterTheStageInWhichASideReachedTwenty) {
  Table t(true);
  ASSERT_TRUE(t.Started());
  const int n = kTuning.KnivesPerStage;
  double passedAt = -1;
  for (int stage = 0; stage < 8 && !t.Game()->HasEnded(); ++stage) {
    for (int i = 0; i < n; ++i) {
      ASSERT_TRUE(t.AimedThrow(true, 15)) << stage << " " << i;
      ASSERT_TRUE(t.AimedThrow(false, 15)) << stage << " " << i;
      t.Run(0.15f);
      if (passedAt < 0 && std::stoi(t.Score(true)) >= 20) passedAt = t.engine.time().time();
      if (passedAt >= 0 && i < n - 1) {
        EXPECT_FALSE(t.Game()->HasEnded()) << "the stage is not over";
      }
    }
    const size_t stages = t.All("game_event", "stage_ready").size();
    t.RunUntil([&] { return t.Game()->HasEnded() || t.All("game_event", "stage_ready").size() > stages; }, 8);
  }
  ASSERT_GE(passedAt, 0) << "red never reached 20";
  ASSERT_TRUE(t.Game()->HasEnded());
  const int red = std::stoi(t.Score(true)), blue = std::stoi(t.Score(false));
  ASSERT_TRUE(t.RunUntil([&] { return !t.All("dialog_open", "GameEnd").empty(); }, 3));
  auto ends = t.All("game_end");
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_GE(red, 20);
  EXPECT_EQ(ends[0]["red_win"].get<bool>(), red >= blue);
  const double lastThrow = t.All("game_event", "throw").back()["t"];
  EXPECT_GE(ends[0]["t"].get<double>(), lastThrow + kTuning.ClipEndDelay) << "the end waits for the stage's end";
}

// At any frame rate, even at the longest frame the engine allows, every knife sticks or
// bounces, so each stage ends.
TEST(KnifeRules, EveryKnifeResolvesEvenAcrossLongFrames) {
  for (float frame : {1.f / 30, 1.f / 3}) {
    Table t(true);
    ASSERT_TRUE(t.Started());
    t.frame = frame;
    const int n = kTuning.KnivesPerStage;
    for (int i = 0; i < n; ++i) {
      ASSERT_TRUE(t.RunUntil([&] { return t.Ready(true) && t.Ready(false); }, 5)) << frame;
      t.TapSide(true);
      t.TapSide(false);
    }
    ASSERT_TRUE(t.RunUntil([&] { return t.All("game_event", "stage").size() == 2; }, 6)) << frame;
    for (bool red : {true, false}) {
      const char* side = red ? "red" : "blue";
      EXPECT_EQ(t.Count("knife_stuck", side) + t.Count("knife_bounced", side), size_t(n)) << frame;
      EXPECT_EQ(t.Score(red), std::string(t.Count("knife_stuck", side) < 10 ? "0" : "") +
                                  std::to_string(t.Count("knife_stuck", side)))
          << frame;
    }
    for (KnifeMg* k : t.engine.scene().root()->GetComponentsInChildren<KnifeMg>())
      EXPECT_NE(k->knifeState, EKnifeState::Shoot) << frame;
    EXPECT_TRUE(t.All("game_event", "knife_lost").empty()) << "every knife met the stake or a knife: " << frame;
  }
}

// When a flying knife meets the stake and a stuck knife in the same step, the knife wins: it
// bounces and scores nothing.
TEST(KnifeRules, AKnifeMetInTheSameStepAsTheStakeBounces) {
  Table t(true);
  ASSERT_TRUE(t.Started());
  ASSERT_TRUE(t.AimedThrow(true));
  t.Run(0.3f);
  ASSERT_EQ(t.StakeKnives().size(), 1u);
  eng::Collider* stuck = t.StakeKnives()[0]->boxCollider.get();
  eng::Collider* stake = t.Stake()->node()->GetComponent<eng::Collider>();
  ASSERT_TRUE(t.RunUntil([&] { return t.Ready(true); }, 1));
  KnifeMg* knife = t.Clip(true)->mKnifeMg.get();
  t.TapSide(true);
  ASSERT_EQ(knife->knifeState, EKnifeState::Shoot);
  // Both contacts begin in one step, the stake's reported first.
  knife->OnTriggerEnter(*stake);
  knife->OnTriggerEnter(*stuck);
  t.Frame();
  EXPECT_EQ(knife->knifeState, EKnifeState::Rebound);
  EXPECT_EQ(t.Score(true), "01");
  EXPECT_EQ(t.Count("knife_bounced", "red"), 1u);
}

// Two knives that meet in flight both bounce and neither scores. With the stake between the
// two throwing lines this takes a contact made by hand.
TEST(KnifeRules, KnivesThatMeetInFlightBothBounce) {
  Table t(true);
  ASSERT_TRUE(t.Started());
  KnifeMg* red = t.Clip(true)->mKnifeMg.get();
  KnifeMg* blue = t.Clip(false)->mKnifeMg.get();
  t.TapSide(true);
  t.TapSide(false);
  ASSERT_EQ(red->knifeState, EKnifeState::Shoot);
  ASSERT_EQ(blue->knifeState, EKnifeState::Shoot);
  red->OnTriggerEnter(*blue->boxCollider);
  blue->OnTriggerEnter(*red->boxCollider);
  t.Frame();
  EXPECT_EQ(red->knifeState, EKnifeState::Rebound);
  EXPECT_EQ(blue->knifeState, EKnifeState::Rebound);
  t.Run(0.5f);
  EXPECT_EQ(t.Score(true), "0");
  EXPECT_EQ(t.Score(false), "0");
  EXPECT_TRUE(t.StakeKnives().empty());
}

// Knives that stick in quick succession knock the stake again and again; it always springs
// back to its place.
TEST(KnifeRules, OverlappingKnocksLeaveTheStakeInPlace) {
  Table t(true);
  ASSERT_TRUE(t.Started());
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(t.RunUntil([&] { return t.Ready(true) && t.Ready(false); }, 2));
    t.TapSide(true);
    t.TapSide(false);
    t.Run(0.12f);
    EXPECT_LE(std::abs(t.Stake()->node()->localPosition().x), kTuning.ShakePunch.x + 0.01f);
  }
  t.Run(kTuning.ShakeTime + 0.1f);
  EXPECT_EQ(t.Stake()->node()->localPosition().x, 0);
  EXPECT_EQ(t.Stake()->node()->localPosition().y, 0);
  EXPECT_GE(t.Count("knife_stuck", "red") + t.Count("knife_stuck", "blue"), 6u);
}

// The computer plays blue by its table: hard always aims to stick; easy waits a second before
// each throw, and sometimes aims to bounce. Against hard, red still gets its points.
TEST(KnifeRules, TheComputerFollowsItsTable) {
  struct Case {
    int difficulty;
    float delay;
    bool alwaysAims;
  };
  for (Case c : {Case{2, 0.5f, true}, Case{0, 1.f, false}}) {
    Table t(false, c.difficulty);
    ASSERT_TRUE(t.Started());
    BulletClipMg* blue = t.Clip(false);
    EXPECT_FLOAT_EQ(blue->aiDelayTime, c.delay);
    int decisions = 0, aimsToFail = 0;
    bool wasReady = false;
    t.RunUntil(
        [&] {
          const bool ready = blue->mKnifeMg != nullptr;
          if (ready && !wasReady) {
            ++decisions;
            if (!blue->aiIsHit) ++aimsToFail;
          }
          wasReady = ready;
          return t.Count("throw", "blue") == size_t(kTuning.KnivesPerStage);
        },
        30);
    EXPECT_EQ(t.Count("throw", "blue"), size_t(kTuning.KnivesPerStage)) << c.difficulty;
    EXPECT_GE(decisions, kTuning.KnivesPerStage) << c.difficulty;
    if (c.alwaysAims) {
      EXPECT_EQ(aimsToFail, 0);
    }
    // Each throw comes at least the delay after its knife was ready.
    auto ready = t.All("game_event", "knife_ready", "blue");
    auto throws = t.All("game_event", "throw", "blue");
    for (size_t i = 0; i < throws.size(); ++i)
      EXPECT_GE(throws[i]["t"].get<double>() - ready[i]["t"].get<double>(), c.delay - 1e-3) << c.difficulty << " " << i;
  }
}

// A computer aiming to bounce waits for a stuck knife in its zone; with none coming it throws
// anyway once 2 s have passed.
TEST(KnifeRules, AComputerAimingToBounceThrowsAnywayAfterTwoSeconds) {
  Table t(false, 0);
  ASSERT_TRUE(t.Started());
  BulletClipMg* blue = t.Clip(false);
  blue->aiGain = 0;
  blue->aiIsHit = false;
  ASSERT_TRUE(t.RunUntil([&] { return t.Count("throw", "blue") == 1; }, 4));
  const double waited = t.All("game_event", "throw", "blue")[0]["t"].get<double>() -
                        t.All("game_event", "knife_ready", "blue")[0]["t"].get<double>();
  EXPECT_GT(waited, kTuning.aiFailMaxTime);
  EXPECT_LT(waited, kTuning.aiFailMaxTime + 0.1);
}

// On a crowded stake the zone may never be empty: a computer aiming to stick throws anyway
// after its limit, so the stage, and the game, always end.
TEST(KnifeRules, AComputerAimingToStickThrowsAnywayWhenItsZoneNeverClears) {
  Table t(false, 2);
  ASSERT_TRUE(t.Started());
  BulletClipMg* blue = t.Clip(false);
  ASSERT_TRUE(blue->aiIsHit);
  const auto crowded = [&] {
    for (auto* zone : {blue->mKnifeAiTriggerLeft.get(), blue->mKnifeAiTriggerRigth.get()})
      if (zone) zone->IsKnifeTrigger = true;
    return t.Count("throw", "blue") == 1;
  };
  ASSERT_TRUE(t.RunUntil(crowded, kTuning.aiHitMaxTime + 1));
  const double waited = t.All("game_event", "throw", "blue")[0]["t"].get<double>() -
                        t.All("game_event", "knife_ready", "blue")[0]["t"].get<double>();
  EXPECT_GT(waited, kTuning.aiHitMaxTime);
  EXPECT_LT(waited, kTuning.aiHitMaxTime + 0.1);
}

// Every action of the game has its sound, and the sound switch silences them all.
TEST(KnifeRules, TheSoundSwitchSilencesTheKnives) {
  Table t(true);
  ASSERT_TRUE(t.Started());
  dp::ConfigData::Instance().IsSound = false;
  ASSERT_TRUE(t.AimedThrow(true));
  t.Run(0.3f);
  EXPECT_EQ(t.Score(true), "01");
  for (auto& s : t.All("sound")) EXPECT_EQ(std::string(s["clip"]).find("KnifeGame"), std::string::npos);
}

}  // namespace
}  // namespace KnifeGame

namespace KnifeGame {
namespace {
using testing_support::Table;

// Leaving in the middle of a stage, knives in flight or the stake sliding, takes the whole game
// with it: no knife, routine or end is left behind.
TEST(KnifeRules, LeavingMidStageLeavesNothingBehind) {
  for (bool duringSlide : {false, true}) {
    Table t(true);
    ASSERT_TRUE(t.Started());
    if (duringSlide) {
      for (int i = 0; i < kTuning.KnivesPerStage; ++i) {
        ASSERT_TRUE(t.RunUntil([&] { return t.Ready(true) && t.Ready(false); }, 5));
        t.TapSide(true);
        t.TapSide(false);
      }
      ASSERT_TRUE(t.RunUntil([&] { return t.All("game_event", "stage").size() == 2; }, 4));
      t.Run(0.5f);
    } else {
      t.engine.input().QueueTouch(1, eng::TouchPhase::Began, Table::kRedPoint);
      t.Frame();
    }
    dp::GameBoxMg::Instance()->ExitGame();
    t.Run(3);
    EXPECT_EQ(t.Game(), nullptr) << duringSlide;
    EXPECT_TRUE(t.engine.scene().root()->GetComponentsInChildren<KnifeMg>(true).empty()) << duringSlide;
    EXPECT_TRUE(t.All("game_end").empty()) << duringSlide;
  }
}

}  // namespace
}  // namespace KnifeGame
