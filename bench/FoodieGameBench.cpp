// Foodie against the hard computer, headless, under random taps on both halves: the cost of
// one frame of play.
#include <benchmark/benchmark.h>

#include "app/Monkey.h"
#include "core/GameBoxMg.h"
#include "core/PureSingleton.h"
#include "engine/Engine.h"
#include "shell/GameApp.h"

namespace {
constexpr float kFrame = 1.f / 60;

struct Foodie {
  dp::AppContext context;
  eng::Engine engine{Options()};
  app::Monkey monkey{3};
  Foodie() {
    // No house ad over the plate: the taps are meant for the frogs.
    engine.store().SetNumber("Game_AdsEnabled", 0);
    dp::GameApp::Install(engine, {"FoodieGame", false, 2});
    // Past start-up and the countdown, so the plate is serving.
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

void FoodieFrame(benchmark::State& state) {
  Foodie f;
  for (auto _ : state) {
    f.Frame();
    if (auto* host = dp::GameBoxMg::Instance(); host && !host->IsBoxHaveGame()) {
      // A frog won: start the next game off the clock.
      state.PauseTiming();
      host->AddGame("FoodieGame");
      for (int i = 0; i < 240; ++i) f.engine.Frame(kFrame);
      state.ResumeTiming();
    }
  }
}
BENCHMARK(FoodieFrame);

}  // namespace
