// The knife game against the hard computer, headless, under random taps on both halves: the
// cost of one frame of play (the stake turning with its knives, knives flying and sticking,
// bursts playing, the computer's zones sensing).
#include <benchmark/benchmark.h>

#include "app/Monkey.h"
#include "core/GameBoxMg.h"
#include "core/PureSingleton.h"
#include "engine/Engine.h"
#include "shell/GameApp.h"

namespace {
constexpr float kFrame = 1.f / 60;

struct KnifeMatch {
  dp::AppContext context;
  eng::Engine engine{Options()};
  app::Monkey monkey{5};
  KnifeMatch() {
    dp::GameApp::Install(engine, {"KnifeGame", false, 2});
    // Past start-up and the countdown, so knives are flying.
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

void KnifeGameFrame(benchmark::State& state) {
  KnifeMatch m;
  for (auto _ : state) {
    m.Frame();
    if (auto* host = dp::GameBoxMg::Instance(); host && !host->IsBoxHaveGame()) {
      // A side reached 20: start the next match off the clock.
      state.PauseTiming();
      host->AddGame("KnifeGame");
      for (int i = 0; i < 240; ++i) m.engine.Frame(kFrame);
      state.ResumeTiming();
    }
  }
}
BENCHMARK(KnifeGameFrame);

}  // namespace
