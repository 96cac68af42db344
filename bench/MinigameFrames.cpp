// One headless frame of each minigame under monkey input (random taps, drags and holds over
// both halves): the cost of play as the players see it. A game that ends is restarted off the
// clock, so every timed frame is a frame of play.
#include <benchmark/benchmark.h>

#include <string>

#include "app/Monkey.h"
#include "core/GameBoxMg.h"
#include "context/PureSingleton.h"
#include "engine/Engine.h"
#include "shell/GameApp.h"

namespace {
constexpr float kFrame = 1.f / 60;
constexpr int kPastCountdown = 240;  // frames from start-up to play

constexpr const char* kMinigames[] = {
    "BullfightGame", "ClapHandsGame", "HorseRacingGame", "AnswerGame", "CountFishGame",
    "WhackamoleGame", "FlopGame", "FoodieGame", "PingPongGame", "PinballGame", "BouncyBallGame",
    "TankGame", "KnifeGame", "SkyscraperGame", "MonopolyGame", "KanGarooGame", "ArcheryGame",
    "ShootGame", "RoadWarGame", "NinjaEscapeGame", "BirdGame", "CatGame", "CatchAnimalsGame",
};
constexpr uint64_t kMonkeySeed = 3;

struct Run {
  dp::AppContext context;
  eng::Engine engine{Options()};
  app::Monkey monkey;
  Run(const char* game, bool vsHuman) : monkey(kMonkeySeed) {
    engine.store().SetNumber("Game_AdsEnabled", 0);  // no start-up ad to wait for
    dp::GameApp::Install(engine, {game, vsHuman, 2});
    Frames(kPastCountdown);
  }
  static eng::Engine::Options Options() {
    eng::Engine::Options o;
    o.dataFolder = DP_SOURCE_DATA;
    return o;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(kFrame);
  }
};

// Against the hard computer (blue) or between two people, both driven by the monkey's taps.
void MonkeyFrame(benchmark::State& state, const char* game, bool vsHuman) {
  Run r(game, vsHuman);
  for (auto _ : state) {
    r.monkey.Feed(r.engine);
    r.engine.Frame(kFrame);
    if (auto* host = dp::GameBoxMg::Instance(); host && !host->IsBoxHaveGame()) {
      state.PauseTiming();
      host->AddGame(game);
      r.Frames(kPastCountdown);
      state.ResumeTiming();
    }
  }
}

const bool kRegistered = [] {
  for (const char* game : kMinigames)
    for (bool vsHuman : {false, true})
      benchmark::RegisterBenchmark((std::string("MonkeyFrame/") + game + (vsHuman ? "/two_people" : "/computer")).c_str(),
                                   MonkeyFrame, game, vsHuman);
  return true;
}();

}  // namespace
