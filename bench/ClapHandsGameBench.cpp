// Clap hands, headless, under random play from both sides: the cost of one frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/Monkey.h"
#include "core/GameBoxMg.h"
#include "core/PureSingleton.h"
#include "engine/Engine.h"
#include "shell/GameApp.h"

namespace {
constexpr float kFrame = 1.f / 60;

struct ClapMatch {
  dp::AppContext context;
  eng::Engine engine{Options()};
  app::Monkey monkey{7};
  ClapMatch() {
    dp::GameApp::Install(engine, {"ClapHandsGame", true, 2});
    // Past start-up and the countdown, so both hands are in play.
    for (int i = 0; i < 180; ++i) engine.Frame(kFrame);
  }
  static eng::Engine::Options Options() {
    eng::Engine::Options o;
    o.dataFolder = DP_SOURCE_DATA;
    return o;
  }
  bool Playing() const {
    auto* host = dp::GameBoxMg::Instance();
    return host && host->IsBoxHaveGame();
  }
};

void ClapHandsFrame(benchmark::State& state) {
  auto match = std::make_unique<ClapMatch>();
  for (auto _ : state) {
    match->monkey.Feed(match->engine);
    match->engine.Frame(kFrame);
    if (!match->Playing()) {
      // A game decided: set up a fresh one outside the timing.
      state.PauseTiming();
      match.reset();
      match = std::make_unique<ClapMatch>();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(ClapHandsFrame);

}  // namespace
