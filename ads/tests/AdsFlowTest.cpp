/*
 * Runs the game with a prepared settings store and scripted taps, then checks the traced events.
 * RunWithStore produces the run, FirstAd picks an ad event by format and action, and T reads its
 * time in seconds.
 */
#include <gtest/gtest.h>

#include "tests/fixtures/RunGame.h"

namespace {
using testing_support::GameRun;
using testing_support::RunGame;
using testing_support::ScratchDir;

GameRun RunWithStore(const std::string& store, std::vector<std::string> args, const std::string& script = "") {
  ScratchDir dir;
  return RunGame(std::move(args), script, dir.Write("prefs.json", store));
}

// A missing event counts as -1, below every real time, so the at-least checks fail on it.
double T(const nlohmann::json& j) { return j.is_null() ? -1 : j["t"].get<double>(); }

nlohmann::json FirstAd(const GameRun& run, const std::string& format, const std::string& action) {
  for (auto& j : run.All("ad"))
    if (j["format"] == format && j["action"] == action) return j;
  return nullptr;
}

TEST(Ads, FirstStartShowsTheAppOpenAdOverTheMainScene) {
  auto run = RunWithStore(R"({"Game_AdsLoadDelay": 3})", {"--max-seconds", "8"},
                          "0 wait ad\n0 wait scene:GameScene\n+1 tap @BtnAdClose\n");
  auto shown = FirstAd(run, "app_open", "shown");
  ASSERT_FALSE(shown.is_null());
  EXPECT_NEAR(T(shown), 3, 0.6);  // the 0.5 s checks see the ad within one step of its arrival
  // The ad and the main scene must arrive practically together, which shows that the ad goes up as
  // start-up hands over.
  EXPECT_NEAR(T(run.First("scene", "GameScene")), T(shown), 0.05);
  EXPECT_FALSE(FirstAd(run, "app_open", "closed").is_null());
  EXPECT_FALSE(run.First("analytics", "openAds").is_null());
}

TEST(Ads, ReturningPlayerWithoutFillWaitsFifteenSeconds) {
  // A fill rate of 0 leaves every request unfilled, as no random value from 0 up is below it. The
  // old-user mark also means no app-open ad is loaded, so start-up waits out its full limit.
  auto run = RunWithStore(R"({"Game_OldUser": 1, "Game_AdsFillRate": 0, "Game_AdsLoadDelay": 1})",
                          {"--max-seconds", "20", "--exit-on", "scene:GameScene"});
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_GE(T(run.First("scene", "GameScene")), 15.0);
  EXPECT_TRUE(FirstAd(run, "interstitial", "shown").is_null());
}

TEST(Ads, TappingAGameShowsTheInterstitialAndItsDialogOpensBeneath) {
  auto run = RunWithStore(R"({"Game_OldUser": 1, "Game_AdsLoadDelay": 0.5})", {"--max-seconds", "12"},
                          "0 wait dialog_open:GameHome\n+1.5 tap @BtnAdClose\n+0.5 tap @ConnectionGame\n"
                          "+0.5 pause\n+0.5 resume\n");
  // The script taps no close button after choosing the game, so the dialog has opened without
  // waiting for the ad to close.
  EXPECT_FALSE(run.First("dialog_open", "GameInfo").is_null());
  // FullScreenAdsMg logs this name after ShowFullScreen has succeeded, so finding it proves that
  // an ad went up for this game.
  EXPECT_FALSE(run.First("analytics", "Ads_ConnectionGame").is_null());
  // Coming back within 5 s of the ad shows no second one.
  EXPECT_TRUE(run.First("analytics", "Switch_Screen").is_null());
}

TEST(Ads, SwitchedOffNothingShowsAndNothingWaits) {
  auto run = RunWithStore(R"({"Game_AdsEnabled": 0})", {"--max-seconds", "3", "--exit-on", "dialog_open:GameHome"});
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_LT(T(run.First("scene", "GameScene")), 0.2);
  // The initialised event is still traced with ads off, so the test looks for shown ads and not
  // for an empty list.
  for (auto& j : run.All("ad")) EXPECT_NE(j["action"], "shown");
}

// The empty store leaves the player unmarked as old, so an app-open ad is loaded and has to be
// tapped away.
TEST(Ads, AGameStartedDirectlyWaitsForTheStartUpAdToClose) {
  // Nothing of the game runs under the ad: it loads in the frame the ad is closed.
  auto run = RunWithStore("{}", {"--game", "WhackamoleGame", "--exit-on", "game_load", "--max-seconds", "8"},
                          "0 wait scene:GameScene\n+1 tap @BtnAdClose\n");
  ASSERT_EQ(run.exitCode, 0);
  auto closed = FirstAd(run, "app_open", "closed");
  ASSERT_FALSE(closed.is_null());
  EXPECT_EQ(run.First("game_load")["f"], closed["f"]);
}

}  // namespace
