// The sound switch lives in the audio, not in the games: with it off no minigame makes a
// sound, whichever of them is played, and with it on every one of them does.
#include <gtest/gtest.h>

#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "games/Registry.h"
#include "tests/fixtures/RunGame.h"

namespace {
using testing_support::GameRun;
using testing_support::RunGame;
using testing_support::ScratchDir;

// Every catalog game that has a template in this build.
std::vector<std::string> BuiltGames() {
  eng::Log::SetQuiet(true);
  eng::Resources resources;
  dp::RegisterGames(resources);
  std::ifstream in(std::string(DP_SOURCE_DATA) + "/gameInfo_English.json");
  const auto catalog = nlohmann::json::parse(in, nullptr, false);
  std::vector<std::string> games;
  if (catalog.is_discarded()) return games;
  for (const auto& entry : catalog.value("GameInfoList", nlohmann::json::array())) {
    const std::string name = entry.value("GamePrefabName", "");
    if (resources.HasTemplate("GamePrefabs/" + name)) games.push_back(name);
  }
  return games;
}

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
