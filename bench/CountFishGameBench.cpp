// Count fish between two monkeys, headless: the cost of one frame with a school in the pond.
#include <benchmark/benchmark.h>

#include "app/Monkey.h"
#include "core/GameBoxMg.h"
#include "core/PureSingleton.h"
#include "engine/Engine.h"
#include "shell/GameApp.h"

namespace {
constexpr float kFrame = 1.f / 60;

struct Pond {
  dp::AppContext context;
  eng::Engine engine{Options()};
  app::Monkey monkey{5};
  Pond() {
    // No house ad over the pond: the presses are meant for the counter boxes.
    engine.store().SetNumber("Game_AdsEnabled", 0);
    dp::GameApp::Install(engine, {"CountFishGame", true, 2});
    // Past start-up, the countdown and the first school's arrival.
    for (int i = 0; i < 600; ++i) Step();
  }
  void Step() {
    monkey.Feed(engine);
    engine.Frame(kFrame);
  }
  static eng::Engine::Options Options() {
    eng::Engine::Options o;
    o.dataFolder = DP_SOURCE_DATA;
    return o;
  }
};

void CountFishFrame(benchmark::State& state) {
  Pond p;
  for (auto _ : state) {
    p.Step();
    if (auto* host = dp::GameBoxMg::Instance(); host && !host->IsBoxHaveGame()) {
      // A side won its sixth bout: a fresh pond, off the clock.
      state.PauseTiming();
      host->AddGame("CountFishGame");
      for (int i = 0; i < 600; ++i) p.Step();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(CountFishFrame);

}  // namespace
