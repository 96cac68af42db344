// A running whack-a-mole game, headless, under random fingers: the cost of one frame.
#include <benchmark/benchmark.h>

#include "app/Monkey.h"
#include "core/PureSingleton.h"
#include "engine/Engine.h"
#include "shell/GameApp.h"

namespace {
constexpr float kFrame = 1.f / 60;

struct Board {
  dp::AppContext context;
  eng::Engine engine{Options()};
  app::Monkey monkey{7};
  explicit Board(bool vsHuman) {
    dp::GameApp::Install(engine, {"WhackamoleGame", vsHuman, 2});
    // Past start-up and the countdown, so moles are coming up.
    for (int i = 0; i < 240; ++i) engine.Frame(kFrame);
  }
  static eng::Engine::Options Options() {
    eng::Engine::Options o;
    o.dataFolder = DP_SOURCE_DATA;
    return o;
  }
};

// Two people tap at random: the game runs for minutes, so the frames measured are of play.
void WhackamoleFrame(benchmark::State& state) {
  Board b(true);
  for (auto _ : state) {
    b.monkey.Feed(b.engine);
    b.engine.Frame(kFrame);
  }
}
BENCHMARK(WhackamoleFrame);

}  // namespace
