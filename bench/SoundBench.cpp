// What the sounds cost: registering every clip (all that start-up pays now), and synthesising
// them, all of them or the longest alone (what a first play on a sound device pays at most).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "games/Registry.h"
#include "util/SoundBank.h"

namespace {

// Builds a new, separate set on every call, owned by the caller; the clip pointers taken from it
// are good only while it lives.
std::unique_ptr<eng::Resources> EverySound() {
  auto res = std::make_unique<eng::Resources>();
  dp::RegisterShellSounds(*res);
  dp::RegisterGames(*res);
  return res;
}

// Compares by length() and gives the first of equals, or null when nothing is registered. The
// result is borrowed from res.
const eng::AudioClip* Longest(const eng::Resources& res) {
  const auto clips = res.Clips();
  auto it = std::max_element(clips.begin(), clips.end(),
                             [](const eng::AudioClip* a, const eng::AudioClip* b) { return a->length() < b->length(); });
  return it == clips.end() ? nullptr : *it;
}

void RegisterEverySound(benchmark::State& state) {
  eng::Log::SetQuiet(true);
  // The temporary set dies at the end of the statement, so the time covers freeing it as well as
  // registering.
  for (auto _ : state) benchmark::DoNotOptimize(EverySound());
}
BENCHMARK(RegisterEverySound)->Unit(benchmark::kMillisecond);

void SynthesiseEverySound(benchmark::State& state) {
  eng::Log::SetQuiet(true);
  size_t clips = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // A new set for each iteration, made with the clock stopped, keeps samples made in an earlier
    // pass from being reused and registration out of the time.
    auto res = EverySound();
    state.ResumeTiming();
    for (const eng::AudioClip* clip : res->Clips()) benchmark::DoNotOptimize(clip->samples().data());
    clips = res->Clips().size();
  }
  state.counters["clips"] = double(clips);
}
BENCHMARK(SynthesiseEverySound)->Unit(benchmark::kMillisecond);

void SynthesiseLongestSound(benchmark::State& state) {
  eng::Log::SetQuiet(true);
  double seconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto res = EverySound();
    const eng::AudioClip* clip = Longest(*res);
    state.ResumeTiming();
    benchmark::DoNotOptimize(clip->samples().data());
    // Copied out here because the clip goes away with res when the iteration ends, while the
    // counter is set after the loop.
    seconds = clip->Seconds();
  }
  state.counters["clip_seconds"] = seconds;
}
BENCHMARK(SynthesiseLongestSound)->Unit(benchmark::kMillisecond);

}  // namespace
