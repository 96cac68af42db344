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
  float duration = 0.1f; ///< seconds; the release ends with the note
  float freq = 440;      ///< Hz at the start (noise ignores it)
  float freqEnd = 0;     ///< Hz at the end, an exponential glide (0 = no glide)
  float volume = 0.5f;
  float attack = 0.005f, release = 0.05f;  ///< envelope ramps in seconds
  float vibrato = 0;     ///< depth in Hz
  float lowpass = 0;     ///< 0..1 one-pole smoothing, mostly to darken noise (0 = raw)
  float vibratoRate = 5; ///< Hz
};

/// A mono clip of the notes at kRate. The clip lasts until the last note ends plus tail
/// seconds; a sum louder than full scale is soft-clipped, never wrapped. The samples are
/// rendered when first asked for (AudioClip::samples), not here.
AudioClip Synthesize(std::string name, const std::vector<SynthNote>& notes, float tail = 0.02f);

}  // namespace eng
