#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace eng {

/// Builds clips from simple recipes, so the game ships no sound files.
/// A clip is a sum of notes; each note is a waveform with a pitch glide and an envelope.
struct SynthNote {
  enum class Wave { Sine, Square, Triangle, Saw, Noise };
  Wave wave = Wave::Sine;
  float start = 0;       ///< seconds into the clip
  float duration = 0.1f; ///< seconds
  float freq = 440;      ///< Hz at the start
  float freqEnd = 0;     ///< Hz at the end (0 = no glide)
  float volume = 0.5f;
  float attack = 0.005f, release = 0.05f;  ///< envelope ramps in seconds
  float vibrato = 0;     ///< depth in Hz (5 Hz rate)
  float lowpass = 0;     ///< 0..1 smoothing for noise (0 = raw)
};

AudioClip Synthesize(std::string name, const std::vector<SynthNote>& notes, float tail = 0.02f);

}  // namespace eng
