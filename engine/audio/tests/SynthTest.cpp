#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/audio/Synth.h"

namespace eng {
namespace {

int ZeroCrossings(const AudioClip& clip, size_t from, size_t to) {
  int n = 0;
  for (size_t i = from + 1; i < to; ++i)
    if ((clip.samples()[i - 1] < 0) != (clip.samples()[i] < 0)) ++n;
  return n;
}

TEST(SynthTest, ClipLastsUntilTheLastNoteEndsPlusTheTail) {
  SynthNote a;
  a.duration = 0.1f;
  SynthNote b;
  b.start = 0.2f;
  b.duration = 0.1f;
  AudioClip clip = Synthesize("beep", {a, b}, 0.05f);
  EXPECT_EQ(clip.name, "beep");
  EXPECT_EQ(clip.samples().size(), size_t(std::lround(0.35 * AudioClip::kRate)));
  EXPECT_NEAR(clip.Seconds(), 0.35f, 1e-4);
  // The tail and the gap between the notes are silent; the envelope closes each note.
  EXPECT_EQ(clip.samples().back(), 0);
  EXPECT_EQ(clip.samples()[size_t(0.15 * AudioClip::kRate)], 0);
  EXPECT_EQ(clip.samples().front(), 0);
  EXPECT_TRUE(Synthesize("empty", {}, 0.f).samples().empty());
}

TEST(SynthTest, LoudSumsAreSoftClippedNeverWrapped) {
  SynthNote loud;
  loud.wave = SynthNote::Wave::Square;
  loud.duration = 0.2f;
  loud.freq = 110;
  loud.volume = 1;
  AudioClip one = Synthesize("one", {loud});
  AudioClip five = Synthesize("five", {loud, loud, loud, loud, loud});
  ASSERT_EQ(one.samples().size(), five.samples().size());
  int peak = 0;
  for (size_t i = 0; i < one.samples().size(); ++i) {
    // A wrapped sum would flip sign; a clipped one keeps the sign of the wave.
    if (std::abs(one.samples()[i]) > 1000) {
      EXPECT_EQ(one.samples()[i] > 0, five.samples()[i] > 0) << i;
    }
    peak = std::max(peak, std::abs(int(five.samples()[i])));
  }
  EXPECT_GT(peak, 30000);

  // Full scale exactly is bent below the top by the knee, so it never sounds square-clipped.
  loud.volume = 0.5f;
  AudioClip two = Synthesize("two", {loud, loud});
  int twoPeak = 0;
  for (int16_t s : two.samples()) twoPeak = std::max(twoPeak, std::abs(int(s)));
  EXPECT_GT(twoPeak, 29000);
  EXPECT_LT(twoPeak, 32000);
}

TEST(SynthTest, GlideRaisesThePitch) {
  SynthNote n;
  n.duration = 1;
  n.freq = 200;
  n.freqEnd = 800;
  n.release = 0;
  AudioClip clip = Synthesize("glide", {n}, 0);
  size_t tenth = AudioClip::kRate / 10;
  int low = ZeroCrossings(clip, 0, tenth);
  int high = ZeroCrossings(clip, clip.samples().size() - tenth, clip.samples().size());
  EXPECT_NEAR(low, 2 * 0.1 * 215, 10);  // about 200 Hz at the start
  EXPECT_NEAR(high, 2 * 0.1 * 780, 20);  // about 800 Hz at the end
}

TEST(SynthTest, NoiseIsAudibleAndTheSameEveryTime) {
  SynthNote n;
  n.wave = SynthNote::Wave::Noise;
  n.duration = 0.1f;
  n.lowpass = 0.5f;
  AudioClip a = Synthesize("hiss", {n});
  AudioClip b = Synthesize("hiss", {n});
  EXPECT_EQ(a.samples(), b.samples());
  int loudest = 0;
  for (int16_t s : a.samples()) loudest = std::max(loudest, std::abs(int(s)));
  EXPECT_GT(loudest, 3000);
}

}  // namespace
}  // namespace eng
