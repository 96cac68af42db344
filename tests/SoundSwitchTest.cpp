// The sound switch lives in the audio, not in the games: with it off no minigame makes a
// sound, whichever of them is played, and with it on every one of them does.
#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

#include "tests/fixtures/BuiltGames.h"
#include "tests/fixtures/RunGame.h"

namespace {
using testing_support::BuiltGames;
using testing_support::GameRun;
using testing_support::RunGame;
using testing_support::ScratchDir;

// Two people play the game for a while with the switch as given.
GameRun Play(const std::string& game, bool soundOn) {
  ScratchDir dir;
  const std::string prefs = dir.Write("prefs.json", std::string("{\"Game_AdsEnabled\": 0, \"Game_SoundKey\": ") +
                                                        (soundOn ? "0" : "1") + "}");
  return RunGame({"--game", game, "--vs", "human", "--monkey", "5", "--max-seconds", "20"}, "", prefs);
}

TEST(SoundSwitch, OffSilencesEveryMinigameAndOnLetsEachBeHeard) {
  const std::vector<std::string> games = BuiltGames();
  ASSERT_GE(games.size(), 15u);
  for (const auto& game : games) {
    SCOPED_TRACE(game);
    auto on = std::async(std::launch::async, [&game] { return Play(game, true); });
    const GameRun silent = Play(game, false), heard = on.get();
    EXPECT_FALSE(silent.First("play_start").is_null());
    EXPECT_EQ(silent.All("sound").size(), 0u) << silent.First("sound").dump();
    EXPECT_FALSE(heard.All("sound").empty());
  }
}

}  // namespace
