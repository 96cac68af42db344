// Pinball between two people, headless, under random taps, drags and holds: the cost of one
// frame of play (a stream of balls in flight, strikes, bursts, the aim lines re-cast).
#include <benchmark/benchmark.h>

#include "app/Monkey.h"
#include "core/GameBoxMg.h"
#include "core/PureSingleton.h"
#include "engine/Engine.h"
#include "shell/GameApp.h"

namespace {
constexpr float kFrame = 1.f / 60;

struct Bout {
  dp::AppContext context;
  eng::Engine engine{Options()};
  app::Monkey monkey{5};
  Bout() {
    dp::GameApp::Install(engine, {"PinballGame", true, 2});
    // Past start-up and the countdown, so the first turn is under way.
    for (int i = 0; i < 300; ++i) Frame();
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

void PinballFrame(benchmark::State& state) {
  Bout b;
  for (auto _ : state) {
    b.Frame();
    if (auto* host = dp::GameBoxMg::Instance(); host && !host->IsBoxHaveGame()) {
      // The bout is over: lay out the next one off the clock.
      state.PauseTiming();
      host->AddGame("PinballGame");
      for (int i = 0; i < 300; ++i) b.Frame();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(PinballFrame);

}  // namespace
