// Bouncy ball against the hard computer, headless, under random taps on both halves: the cost
// of one frame of play (the ball and both saucers in the fixed steps, their trigger contacts,
// the computer's choices, the trail and the flashes).
#include <benchmark/benchmark.h>

#include "app/Monkey.h"
#include "core/GameBoxMg.h"
#include "core/PureSingleton.h"
#include "engine/Engine.h"
#include "shell/GameApp.h"

namespace {
constexpr float kFrame = 1.f / 60;

struct Rally {
  dp::AppContext context;
  eng::Engine engine{Options()};
  app::Monkey monkey{5};
  Rally() {
    dp::GameApp::Install(engine, {"BouncyBallGame", false, 2});
    // Past start-up and the countdown, so the ball is in play.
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

void BouncyBallFrame(benchmark::State& state) {
  Rally r;
  for (auto _ : state) {
    r.Frame();
    if (auto* host = dp::GameBoxMg::Instance(); host && !host->IsBoxHaveGame()) {
      // Someone reached 5: start the next game off the clock.
      state.PauseTiming();
      host->AddGame("BouncyBallGame");
      for (int i = 0; i < 240; ++i) r.engine.Frame(kFrame);
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BouncyBallFrame);

}  // namespace
