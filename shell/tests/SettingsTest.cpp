/*
 * Each test scripts taps for a separate run of the game through RunGame, then reads the preference
 * writes, sounds and dialog events out of that run's trace.
 */
#include <gtest/gtest.h>

#include "tests/fixtures/RunGame.h"

namespace {
using testing_support::RunGame;
using testing_support::ScratchDir;

// A wait line holds the script until its event, and + times count from there, so the tap comes one
// second after the home screen opens.
const char* kOpenSettings = "0 wait dialog_open:GameHome\n+1.0 tap @BtnSetup\n";

// Both runs are given the same preferences file, so the second one starts from what the first
// stored.
TEST(Settings, SwitchesAreStoredAndSurviveARestart) {
  ScratchDir dir;
  std::string prefs = dir.File("prefs.json");
  auto first = RunGame({"--max-seconds", "3"}, std::string(kOpenSettings) + "+0.3 tap @BtnSound\n+0.3 tap @BtnFps\n", prefs);
  EXPECT_FALSE(first.First("prefs", "Game_SoundKey").is_null());
  EXPECT_FALSE(first.First("prefs", "Game_CloseFps").is_null());
  // Sound is off now, so the home music never starts; turning it back on is stored as 0.
  auto second = RunGame({"--max-seconds", "3"}, std::string(kOpenSettings) + "+0.3 tap @BtnSound\n", prefs);
  // The null check comes first because a missing event has no time to compare.
  EXPECT_TRUE(second.First("sound", "Sound/bg").is_null() ||
              second.First("sound", "Sound/bg")["t"].get<double>() >= second.First("prefs", "Game_SoundKey")["t"].get<double>());
  auto stored = second.All("prefs", "Game_SoundKey");
  ASSERT_FALSE(stored.empty());
  EXPECT_EQ(stored.back()["value"], 0);
}

TEST(Settings, FiveStarsOpenTheStorePageAndEndThePrompts) {
  auto run = RunGame({"--max-seconds", "5"}, std::string(kOpenSettings) + "+0.3 tap @BtnScore\n0 wait dialog_open:ScoreView\n"
                                                                          "+0.8 tap @starGo4\n+0.3 tap @starGo5\n");
  // Two stars are tapped, yet exactly one write is expected.
  auto scored = run.All("prefs", "Game_IsScore");
  ASSERT_EQ(scored.size(), 1u);
  EXPECT_EQ(scored.front()["value"], 1);
  EXPECT_FALSE(run.First("dialog_close", "ScoreView").is_null());
}

}  // namespace
