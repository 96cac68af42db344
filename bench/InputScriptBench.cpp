// An input script with many lines due in the same frame: reading it and playing it into the
// engine should cost time in proportion to the lines (a replay of a busy recording, or a
// script written by a tool).
#include <benchmark/benchmark.h>

#include <string>

#include "app/InputScript.h"
#include "engine/Engine.h"

namespace {
constexpr float kFrame = 1.f / 60;

std::string TapsAtOnce(int64_t lines) {
  std::string text;
  for (int64_t i = 0; i < lines; ++i) text += "0 tap 500 " + std::to_string(100 + i % 2000) + "\n0 key space\n";
  return text;
}

void LinesDueInOneFrame(benchmark::State& state) {
  const std::string text = TapsAtOnce(state.range(0));
  for (auto _ : state) {
    eng::Engine engine{eng::Engine::Options{}};
    app::InputScript script;
    std::string error;
    if (!script.Parse(text, error)) state.SkipWithError(error.c_str());
    while (!script.Finished()) {
      script.Feed(engine);
      engine.Frame(kFrame);
    }
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(LinesDueInOneFrame)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
