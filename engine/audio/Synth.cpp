/*
 * Turns note recipes into 16-bit samples. Synthesize only works out the length and gives the clip
 * a closure; when run, it adds each note into one float buffer, by way of oscillator, optional
 * low-pass, volume and envelope, and soft-clips the finished sum. Oscillator and filter state
 * start afresh for each note and noise seeds follow list order, so the same recipe gives the same
 * samples.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace eng {
namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr int kSineTableSize = 4096;
constexpr float kClipKnee = 0.75f;  ///< sums stay linear up to here, then bend towards full scale

// A table keeps the sine out of the per-sample cost.
const std::array<float, kSineTableSize + 1>& SineTable() {
  static const auto table = [] {
    // The extra entry lets Sine read index i + 1 when i is 4095.
    std::array<float, kSineTableSize + 1> t{};
    for (int i = 0; i <= kSineTableSize; ++i) t[size_t(i)] = float(std::sin(kTwoPi * i / kSineTableSize));
    return t;
  }();
  return table;
}

/// Sine of a phase in [0, 1) turns.
float Sine(double phase) {
  const auto& t = SineTable();
  double x = phase * kSineTableSize;
  int i = int(x);
  float f = float(x - i);
  i %= kSineTableSize;  // a wrapped phase may round up to a whole turn
  return t[size_t(i)] + (t[size_t(i) + 1] - t[size_t(i)]) * f;
}

double Wrap(double phase) { return phase - std::floor(phase); }

// Rounds the jumps of square and saw waves over one sample, so high notes do not fold back
// into a harsh buzz.
float PolyBlep(double t, double dt) {
  if (dt <= 0) return 0;
  if (t < dt) {
    t /= dt;
    // At t = 0 this is -1, which pulls the square's +1 to 0, the middle of its jump; it fades out
    // as t nears dt.
    return float(t + t - t * t - 1);
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return float(t * t + t + t + 1);
  }
  return 0;
}

class NoiseSource {
 public:
  // A zero state would stay zero through the shifts and give a constant -1.
  explicit NoiseSource(uint32_t seed) : state_(seed ? seed : 1) {}
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return float(state_) / 2147483648.f - 1.f;
  }

 private:
  uint32_t state_;
};

struct Oscillator {
  SynthNote::Wave wave;
  double phase = 0;
  NoiseSource noise;

  float Next(double dt) {
    float s = 0;
    switch (wave) {
      case SynthNote::Wave::Sine: s = Sine(phase); break;
      case SynthNote::Wave::Square:
        s = (phase < 0.5 ? 1.f : -1.f) + PolyBlep(phase, dt) - PolyBlep(Wrap(phase + 0.5), dt);
        break;
      // The quarter-turn offset starts the wave at 0: phase 0 gives 1 - 4 * 0.25 = 0, phase 0.25
      // gives the peak of 1.
      case SynthNote::Wave::Triangle: s = 1.f - 4.f * float(std::abs(Wrap(phase + 0.25) - 0.5)); break;
      case SynthNote::Wave::Saw: s = float(2 * phase - 1) - PolyBlep(phase, dt); break;
      case SynthNote::Wave::Noise: s = noise.Next(); break;
    }
    phase = Wrap(phase + dt);
    return s;
  }
};

/// Linear attack, then a release that falls off like a plucked string (squared ramp).
float Envelope(int i, int count, int attack, int release) {
  float e = attack > 0 && i < attack ? float(i) / float(attack) : 1.f;
  int left = count - 1 - i;
  if (release > 0 && left < release) {
    float r = float(left) / float(release);
    // Halfway through the release the gain is 0.25; on the note's last sample left is 0, so it
    // ends in silence.
    e *= r * r;
  }
  return e;
}

int ToSamples(float seconds) { return int(std::lround(double(seconds) * AudioClip::kRate)); }

void RenderNote(const SynthNote& n, uint32_t seed, std::vector<float>& mix) {
  int begin = std::max(0, ToSamples(n.start));
  int end = std::min(int(mix.size()), ToSamples(n.start + n.duration));
  int count = end - begin;
  if (count <= 0 || n.volume == 0) return;
  int attack = std::min(ToSamples(n.attack), count);
  int release = std::min(ToSamples(n.release), count);

  const double rate = AudioClip::kRate;
  bool glide = n.freqEnd > 0 && n.freq > 0 && n.freqEnd != n.freq;
  // The count-th root of the frequency ratio, applied once per sample: 200 to 800 Hz passes 400
  // Hz, not 500, at the midpoint.
  double glideStep = glide ? std::exp(std::log(double(n.freqEnd) / n.freq) / count) : 1.0;
  double freq = n.freq;
  double vibratoPhase = 0;
  // Capped below 1, where the filter would stay at its initial 0.
  float smooth = std::clamp(n.lowpass, 0.f, 0.999f);
  float filtered = 0;
  Oscillator osc{n.wave, 0, NoiseSource(seed)};

  for (int k = 0; k < count; ++k) {
    double f = freq;
    if (n.vibrato != 0) {
      f += n.vibrato * Sine(vibratoPhase);
      vibratoPhase = Wrap(vibratoPhase + n.vibratoRate / rate);
    }
    // Vibrato can push f below zero or past half the sample rate, so the step is held between
    // them.
    float s = osc.Next(std::clamp(f / rate, 0.0, 0.5));
    if (smooth > 0) {
      filtered += (1.f - smooth) * (s - filtered);
      s = filtered;
    }
    mix[size_t(begin + k)] += s * n.volume * Envelope(k, count, attack, release);
    freq *= glideStep;
  }
}

int16_t SoftClip(float x) {
  float a = std::abs(x);
  // Bends smoothly from the knee and stays within full scale: a sum of 1.0 becomes 0.75 + 0.25 *
  // tanh(1), about 0.94.
  if (a > kClipKnee) a = kClipKnee + (1 - kClipKnee) * std::tanh((a - kClipKnee) / (1 - kClipKnee));
  return int16_t(std::lround(std::copysign(a, x) * 32767.f));
}

std::vector<int16_t> Render(const std::vector<SynthNote>& notes, int length) {
  std::vector<float> mix(size_t(length), 0.f);
  uint32_t seed = 0x9E3779B9u;
  for (const auto& n : notes) {
    RenderNote(n, seed, mix);
    // Steps for every note, noise or not, so inserting one changes the noise of those after it.
    seed = seed * 1664525u + 1013904223u;
  }
  std::vector<int16_t> samples(mix.size());
  std::transform(mix.begin(), mix.end(), samples.begin(), SoftClip);
  return samples;
}

}  // namespace

AudioClip Synthesize(std::string name, const std::vector<SynthNote>& notes, float tail) {
  int length = 0;
  for (const auto& n : notes) length = std::max(length, ToSamples(n.start + n.duration));
  length += std::max(0, ToSamples(tail));
  // The notes are captured by copy because rendering may happen after the caller's vector is gone.
  return AudioClip(std::move(name), size_t(length), [notes, length] { return Render(notes, length); });
}

}  // namespace eng
