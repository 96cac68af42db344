#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

/// A mono 16-bit sound at kRate. Its length is known from the start; a synthesised clip makes
/// its samples the first time something asks for them, so a run that never plays it, or plays
/// it only on the silent device (which needs nothing but the length), never pays for it.
/// Copies share the samples. Asking from two threads at once renders once: the second waits.
class AudioClip {
 public:
  static constexpr int kRate = 44100;
  using SampleMaker = std::function<std::vector<int16_t>()>;

  AudioClip() = default;
  AudioClip(std::string name, std::vector<int16_t> samples);
  /// A clip of `length` samples that `make` renders when they are first needed; it must
  /// return exactly that many.
  AudioClip(std::string name, size_t length, SampleMaker make);

  std::string name;

  size_t length() const { return length_; }
  bool empty() const { return length_ == 0; }
  float Seconds() const { return float(length_) / kRate; }
  /// The samples, rendered now when they have not been yet.
  const std::vector<int16_t>& samples() const;
  bool rendered() const;

  /// Clips rendered on demand in this process so far, to check that nothing renders early.
  static int RenderCount();

 private:
  struct Body;
  size_t length_ = 0;
  std::shared_ptr<Body> body_;
};

}  // namespace eng
