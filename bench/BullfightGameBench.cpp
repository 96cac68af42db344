// A bullfight between two people, headless, under random taps on both halves: the cost of
// one frame of play.
#include <benchmark/benchmark.h>

#include "app/Monkey.h"
#include "core/GameBoxMg.h"
#include "core/GameMg.h"
#include "core/PureSingleton.h"
#include "engine/Engine.h"
#include "shell/GameApp.h"

namespace {
constexpr float kFrame = 1.f / 60;

struct Bullfight {
  dp::AppContext context;
  eng::Engine engine{Options()};
  app::Monkey monkey{5};
  Bullfight() {
    dp::GameApp::Install(engine, {"BullfightGame", true, 2});
    // Past start-up and the countdown, so the bout is on.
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

void BullfightFrame(benchmark::State& state) {
  Bullfight b;
  for (auto _ : state) {
    b.Frame();
    if (auto* host = dp::GameBoxMg::Instance(); host && !host->IsBoxHaveGame()) {
      // The monkey finished a game: start the next one off the clock.
      state.PauseTiming();
      host->AddGame("BullfightGame");
      for (int i = 0; i < 240; ++i) b.engine.Frame(kFrame);
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BullfightFrame);

}  // namespace
