// Ping-pong between two people, headless, under random drags and taps on both halves: the
// cost of one frame of play (rackets following fingers, the ball in flight with its trail,
// contacts through the physics step).
#include <benchmark/benchmark.h>

#include "app/Monkey.h"
#include "core/GameBoxMg.h"
#include "core/PureSingleton.h"
#include "engine/Engine.h"
#include "shell/GameApp.h"

namespace {
constexpr float kFrame = 1.f / 60;

struct Match {
  dp::AppContext context;
  eng::Engine engine{Options()};
  app::Monkey monkey{5};
  Match() {
    dp::GameApp::Install(engine, {"PingPongGame", true, 2});
    // Past start-up and the countdown, so the first serve is laid out.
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

void PingPongFrame(benchmark::State& state) {
  Match m;
  for (auto _ : state) {
    m.Frame();
    if (auto* host = dp::GameBoxMg::Instance(); host && !host->IsBoxHaveGame()) {
      // Someone reached 7: start the next match off the clock.
      state.PauseTiming();
      host->AddGame("PingPongGame");
      for (int i = 0; i < 240; ++i) m.engine.Frame(kFrame);
      state.ResumeTiming();
    }
  }
}
BENCHMARK(PingPongFrame);

}  // namespace
