// Horse racing between two people, headless, under random taps on both halves: the cost of
// one frame of play (both horses running, the zone drawn and redrawn, pop-ups flying).
#include <benchmark/benchmark.h>

#include "app/Monkey.h"
#include "core/GameBoxMg.h"
#include "core/PureSingleton.h"
#include "engine/Engine.h"
#include "shell/GameApp.h"

namespace {
constexpr float kFrame = 1.f / 60;

struct Race {
  dp::AppContext context;
  eng::Engine engine{Options()};
  app::Monkey monkey{5};
  Race() {
    dp::GameApp::Install(engine, {"HorseRacingGame", true, 2});
    // Past start-up and the countdown, so the horses are running.
    for (int i = 0; i < 240; ++i) engine.Frame(kFrame);
  }
  static eng::Engine::Options Options() {
    eng::Engine::Options o;
    o.dataFolder = DP_SOURCE_DATA;
    return o;
  }
  void Frame() {
    monkey.Feed(engine);
    engine.Frame(kFrame);
  }
};

void HorseRacingFrame(benchmark::State& state) {
  Race r;
  for (auto _ : state) {
    r.Frame();
    if (auto* host = dp::GameBoxMg::Instance(); host && !host->IsBoxHaveGame()) {
      // The minute is up: start the next race off the clock.
      state.PauseTiming();
      host->AddGame("HorseRacingGame");
      for (int i = 0; i < 240; ++i) r.engine.Frame(kFrame);
      state.ResumeTiming();
    }
  }
}
BENCHMARK(HorseRacingFrame);

}  // namespace
