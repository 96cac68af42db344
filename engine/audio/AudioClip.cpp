/*
 * Holds samples given up front or rendered once on demand, in a Body that copies of a clip share.
 * The ready flag gives a lock-free path once the samples exist, while call_once makes concurrent
 * first callers wait for a single render.
 */
#include "engine/audio/AudioClip.h"

#include <atomic>
#include <cassert>
#include <mutex>

namespace eng {
namespace {
std::atomic<int> renderCount{0};
}  // namespace

struct AudioClip::Body {
  std::once_flag once;
  SampleMaker make;
  std::vector<int16_t> samples;
  std::atomic<bool> ready{false};
};

AudioClip::AudioClip(std::string n, std::vector<int16_t> s)
    : name(std::move(n)), length_(s.size()), body_(std::make_shared<Body>()) {
  body_->samples = std::move(s);
  // Samples handed in are ready at once, so they never reach the maker or the render count.
  body_->ready = true;
}

AudioClip::AudioClip(std::string n, size_t length, SampleMaker make)
    : name(std::move(n)), length_(length), body_(std::make_shared<Body>()) {
  body_->make = std::move(make);
}

const std::vector<int16_t>& AudioClip::samples() const {
  static const std::vector<int16_t> kNone;
  if (!body_) return kNone;
  Body& b = *body_;
  // Pairs with the release store below: a thread that sees true also sees the finished samples.
  if (!b.ready.load(std::memory_order_acquire)) {
    std::call_once(b.once, [&b, this] {
      if (b.make) {
        b.samples = b.make();
        b.make = nullptr;
        ++renderCount;
      }
      // The trace and the silent device already went by the promised length.
      assert(b.samples.size() == length_);
      b.ready.store(true, std::memory_order_release);
    });
  }
  return b.samples;
}

// A default-made clip has no body and nothing left to render, so it counts as rendered.
bool AudioClip::rendered() const { return !body_ || body_->ready.load(std::memory_order_acquire); }

int AudioClip::RenderCount() { return renderCount.load(); }

}  // namespace eng
