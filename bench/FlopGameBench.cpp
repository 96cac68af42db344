// The card flop, headless, under random taps on both halves: the cost of one frame of play on
// the full 30-card table against the hard computer, and on 14 cards between two people.
#include <benchmark/benchmark.h>

#include "app/Monkey.h"
#include "core/GameBoxMg.h"
#include "core/PureSingleton.h"
#include "engine/Engine.h"
#include "shell/GameApp.h"

namespace {
constexpr float kFrame = 1.f / 60;

struct Table {
  dp::AppContext context;
  eng::Engine engine{Options()};
  app::Monkey monkey{5};
  explicit Table(bool vsHuman) {
    // No house ad over the table: the taps are meant for the cards.
    engine.store().SetNumber("Game_AdsEnabled", 0);
    dp::GameApp::Install(engine, {"FlopGame", vsHuman, 2});
    // Past start-up and the countdown, so red's first turn is on.
    for (int i = 0; i < 240; ++i) engine.Frame(kFrame);
  }
  static eng::Engine::Options Options() {
    eng::Engine::Options o;
    o.dataFolder = DP_SOURCE_DATA;
    return o;
  }
};

void FlopFrame(benchmark::State& state) {
  Table t(state.range(0) != 0);
  for (auto _ : state) {
    t.monkey.Feed(t.engine);
    t.engine.Frame(kFrame);
    if (auto* host = dp::GameBoxMg::Instance(); host && !host->IsBoxHaveGame()) {
      // The table is cleared: deal again off the clock.
      state.PauseTiming();
      host->AddGame("FlopGame");
      for (int i = 0; i < 240; ++i) t.engine.Frame(kFrame);
      state.ResumeTiming();
    }
  }
}
BENCHMARK(FlopFrame)->Arg(0)->Arg(1)->ArgName("vsHuman");

}  // namespace
