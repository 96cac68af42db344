// The arithmetic duel, headless, under random taps on both halves: the cost of one frame of
// play against the hard computer and between two people.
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
  app::Monkey monkey{5};
  explicit Duel(bool vsHuman) {
    dp::GameApp::Install(engine, {"AnswerGame", vsHuman, 2});
    // Past start-up and the countdown, so the first question is up.
    for (int i = 0; i < 240; ++i) engine.Frame(kFrame);
  }
  static eng::Engine::Options Options() {
    eng::Engine::Options o;
    o.dataFolder = DP_SOURCE_DATA;
    return o;
  }
};

void AnswerFrame(benchmark::State& state) {
  Duel d(state.range(0) != 0);
  for (auto _ : state) {
    d.monkey.Feed(d.engine);
    d.engine.Frame(kFrame);
    if (auto* host = dp::GameBoxMg::Instance(); host && !host->IsBoxHaveGame()) {
      // Someone reached ten: start the next game off the clock.
      state.PauseTiming();
      host->AddGame("AnswerGame");
      for (int i = 0; i < 240; ++i) d.engine.Frame(kFrame);
      state.ResumeTiming();
    }
  }
}
BENCHMARK(AnswerFrame)->Arg(0)->Arg(1)->ArgName("vsHuman");

}  // namespace
