// The skyscraper race between two people, headless, under random taps on both halves: the
// cost of one frame of play (two cranes, falling and stacked blocks in Box2D, sinking bases,
// smoke and pop-ups).
#include <benchmark/benchmark.h>

#include "app/Monkey.h"
#include "core/GameBoxMg.h"
#include "core/PureSingleton.h"
#include "engine/Engine.h"
#include "shell/GameApp.h"

namespace {
constexpr float kFrame = 1.f / 60;
constexpr int kPastCountdown = 240;

struct Race {
  dp::AppContext context;
  eng::Engine engine{Options()};
  app::Monkey monkey{5};
  Race() {
    engine.store().SetNumber("Game_AdsEnabled", 0);
    dp::GameApp::Install(engine, {"SkyscraperGame", true, 2});
    for (int i = 0; i < kPastCountdown; ++i) engine.Frame(kFrame);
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

void SkyscraperFrame(benchmark::State& state) {
  Race r;
  for (auto _ : state) {
    r.Frame();
    if (auto* host = dp::GameBoxMg::Instance(); host && !host->IsBoxHaveGame()) {
      // Time is up: start the next race off the clock.
      state.PauseTiming();
      host->AddGame("SkyscraperGame");
      for (int i = 0; i < kPastCountdown; ++i) r.engine.Frame(kFrame);
      state.ResumeTiming();
    }
  }
}
BENCHMARK(SkyscraperFrame);

}  // namespace
