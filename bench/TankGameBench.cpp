// The tank duel against the hard computer, headless, under random fingers on both halves: the
// cost of one frame of play (two tanks on the physics world, shells flying, track marks and
// hit pops fading).
#include <benchmark/benchmark.h>

#include "app/Monkey.h"
#include "core/GameBoxMg.h"
#include "core/PureSingleton.h"
#include "engine/Engine.h"
#include "shell/GameApp.h"

namespace {
constexpr float kFrame = 1.f / 60;

struct Duel {
  dp::AppContext context;
  eng::Engine engine{Options()};
  app::Monkey monkey{7};
  Duel() {
    engine.store().SetNumber("Game_AdsEnabled", 0);
    dp::GameApp::Install(engine, {"TankGame", false, 2});
    // Past start-up and the countdown, so the tanks are fighting.
    for (int i = 0; i < 300; ++i) engine.Frame(kFrame);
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

void TankGameFrame(benchmark::State& state) {
  Duel d;
  for (auto _ : state) {
    d.Frame();
    if (auto* host = dp::GameBoxMg::Instance(); host && !host->IsBoxHaveGame()) {
      // A tank fell: start the next duel off the clock.
      state.PauseTiming();
      host->AddGame("TankGame");
      for (int i = 0; i < 300; ++i) d.engine.Frame(kFrame);
      state.ResumeTiming();
    }
  }
}
BENCHMARK(TankGameFrame);

}  // namespace
