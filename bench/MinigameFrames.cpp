// One headless frame of each minigame under monkey input (random taps, drags and holds over
// both halves): the cost of play as the players see it. A game that ends is restarted off the
// clock, so every timed frame is a frame of play.
#include <benchmark/benchmark.h>

#include <string>

#include "app/Monkey.h"
#include "core/GameBoxMg.h"
#include "core/PureSingleton.h"
#include "engine/Engine.h"
#include "shell/GameApp.h"

namespace {
constexpr float kFrame = 1.f / 60;
constexpr int kPastCountdown = 240;  // frames from start-up to play

struct Minigame {
  const char* name;
  bool vsHuman;  ///< two people, else the hard computer plays blue
  uint64_t monkeySeed;
};

// Against the computer where it has one that acts every frame; between two people where the
// monkey's taps drive both sides.
constexpr Minigame kMinigames[] = {
    {"BullfightGame", true, 3},  {"ClapHandsGame", false, 3},  {"HorseRacingGame", true, 5},
    {"AnswerGame", false, 3},    {"CountFishGame", false, 3},  {"WhackamoleGame", false, 3},
    {"FlopGame", false, 3},      {"FoodieGame", false, 3},     {"PingPongGame", false, 3},
    {"PinballGame", false, 3},   {"BouncyBallGame", false, 3}, {"TankGame", false, 3},
    {"KnifeGame", false, 3},     {"SkyscraperGame", false, 3},
};

struct Run {
  dp::AppContext context;
  eng::Engine engine{Options()};
  app::Monkey monkey;
  explicit Run(const Minigame& g) : monkey(g.monkeySeed) {
    dp::GameApp::Install(engine, {g.name, g.vsHuman, 2});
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

void MonkeyFrame(benchmark::State& state, const Minigame& g) {
  Run r(g);
  for (auto _ : state) {
    r.monkey.Feed(r.engine);
    r.engine.Frame(kFrame);
    if (auto* host = dp::GameBoxMg::Instance(); host && !host->IsBoxHaveGame()) {
      state.PauseTiming();
      host->AddGame(g.name);
      r.Frames(kPastCountdown);
      state.ResumeTiming();
    }
  }
}

const bool kRegistered = [] {
  for (const Minigame& g : kMinigames)
    benchmark::RegisterBenchmark((std::string("MonkeyFrame/") + g.name).c_str(), MonkeyFrame, g);
  return true;
}();

}  // namespace
