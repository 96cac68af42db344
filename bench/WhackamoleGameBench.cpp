// A running whack-a-mole game, headless, under random fingers: the cost of one frame of play,
// against the hard computer and between two people.
#include <benchmark/benchmark.h>

#include "app/Monkey.h"
#include "core/GameBoxMg.h"
#include "core/PureSingleton.h"
#include "engine/Engine.h"
#include "shell/GameApp.h"

namespace {
constexpr float kFrame = 1.f / 60;
constexpr int kPastCountdown = 240;

struct Board {
  dp::AppContext context;
  eng::Engine engine{Options()};
  app::Monkey monkey{7};
  explicit Board(bool vsHuman) {
    // No house ad over the board: the fingers are meant for the moles.
    engine.store().SetNumber("Game_AdsEnabled", 0);
    dp::GameApp::Install(engine, {"WhackamoleGame", vsHuman, 2});
    // Past start-up and the countdown, so moles are coming up.
    for (int i = 0; i < kPastCountdown; ++i) engine.Frame(kFrame);
  }
  static eng::Engine::Options Options() {
    eng::Engine::Options o;
    o.dataFolder = DP_SOURCE_DATA;
    return o;
  }
};

void WhackamoleFrame(benchmark::State& state) {
  Board b(state.range(0) != 0);
  for (auto _ : state) {
    b.monkey.Feed(b.engine);
    b.engine.Frame(kFrame);
    if (auto* host = dp::GameBoxMg::Instance(); host && !host->IsBoxHaveGame()) {
      // A side reached 30: a fresh board, off the clock.
      state.PauseTiming();
      host->AddGame("WhackamoleGame");
      for (int i = 0; i < kPastCountdown; ++i) b.engine.Frame(kFrame);
      state.ResumeTiming();
    }
  }
}
BENCHMARK(WhackamoleFrame)->Arg(0)->Arg(1)->ArgName("vsHuman");

}  // namespace
