// A running tic-tac-toe match, headless: the cost of one frame, and of ten minutes of play.
#include <benchmark/benchmark.h>

#include "core/GameMg.h"
#include "context/PureSingleton.h"
#include "engine/Engine.h"
#include "shell/GameApp.h"

namespace {
constexpr float kFrame = 1.f / 60;

struct Match {
  dp::AppContext context;
  eng::Engine engine{Options()};
  Match() {
    engine.store().SetNumber("Game_AdsEnabled", 0);  // no start-up ad to wait for
    dp::GameApp::Install(engine, {"ConnectionGame", false, 2});
    // Past start-up and the countdown, so the computer is playing.
    for (int i = 0; i < 240; ++i) engine.Frame(kFrame);
  }
  static eng::Engine::Options Options() {
    eng::Engine::Options o;
    o.dataFolder = DP_SOURCE_DATA;
    return o;
  }
};

void TicTacToeFrame(benchmark::State& state) {
  Match m;
  for (auto _ : state) m.engine.Frame(kFrame);
}
BENCHMARK(TicTacToeFrame);

void TenMinutesOfTicTacToe(benchmark::State& state) {
  for (auto _ : state) {
    Match m;
    for (int i = 0; i < 600 * 60; ++i) m.engine.Frame(kFrame);
  }
}
BENCHMARK(TenMinutesOfTicTacToe)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
