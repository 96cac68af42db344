/*
 * Synthesizes the shell's sounds from short note lists and registers each clip under its resource
 * path. The recipe functions build their notes through Note, which takes start and length in
 * seconds, and RegisterShellSounds hands each list to the synthesizer.
 */
#include "util/SoundBank.h"

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/Synth.h"

namespace dp {
namespace {
using eng::SynthNote;
using Wave = SynthNote::Wave;

SynthNote Note(Wave w, float start, float dur, float freq, float vol, float freqEnd = 0) {
  SynthNote n;
  n.wave = w;
  n.start = start;
  n.duration = dur;
  n.freq = freq;
  n.freqEnd = freqEnd;
  n.volume = vol;
  // The release scales with the length, so a 0.5 second note gets 0.3.
  n.release = dur * 0.6f;
  return n;
}

std::vector<SynthNote> Tap() { return {Note(Wave::Sine, 0, 0.07f, 880, 0.5f, 620), Note(Wave::Noise, 0, 0.02f, 0, 0.08f)}; }

std::vector<SynthNote> Countdown() {
  // Three ticks in step with the numbers (3, 2, 1), the last one brighter.
  return {Note(Wave::Triangle, 0.0f, 0.18f, 660, 0.55f), Note(Wave::Triangle, 0.75f, 0.18f, 660, 0.55f),
          Note(Wave::Triangle, 1.25f, 0.18f, 660, 0.55f), Note(Wave::Square, 1.79f, 0.35f, 990, 0.3f)};
}

std::vector<SynthNote> Whistle() {
  SynthNote n = Note(Wave::Sine, 0, 0.45f, 2100, 0.45f, 2300);
  // Note has no parameters for vibrato, so it is set on the finished note.
  n.vibrato = 60;
  n.vibratoRate = 28;
  return {n, Note(Wave::Noise, 0, 0.4f, 0, 0.05f)};
}

std::vector<SynthNote> Gong() {
  // The second tone is an octave above the first, 392 against 196; the higher the tone, the
  // shorter and quieter it is, so the low one rings on alone.
  return {Note(Wave::Sine, 0, 1.2f, 196, 0.5f, 190), Note(Wave::Sine, 0, 0.9f, 392, 0.22f),
          Note(Wave::Triangle, 0, 0.6f, 587, 0.12f)};
}

std::vector<SynthNote> Fanfare() {
  std::vector<SynthNote> v;
  const float tones[] = {523.25f, 659.25f, 783.99f, 1046.5f};
  // Notes start 0.12 apart but last 0.16, so each overlaps the next by 0.04; the fourth ends at
  // 0.52, just after the closing pair begins at 0.5.
  for (int i = 0; i < 4; ++i) v.push_back(Note(Wave::Square, 0.12f * float(i), 0.16f, tones[i], 0.22f));
  v.push_back(Note(Wave::Square, 0.5f, 0.6f, 1046.5f, 0.22f));
  v.push_back(Note(Wave::Triangle, 0.5f, 0.6f, 523.25f, 0.3f));
  return v;
}

// A light two-bar loop: bass on the beat, a pentatonic tune on top.
std::vector<SynthNote> Music() {
  std::vector<SynthNote> v;
  const float beat = 0.3f;
  const float bass[] = {130.81f, 130.81f, 174.61f, 196.0f};
  const float tune[] = {523.25f, 587.33f, 659.25f, 783.99f, 659.25f, 587.33f, 523.25f, 440.0f,
                        523.25f, 659.25f, 783.99f, 880.0f, 783.99f, 659.25f, 587.33f, 523.25f};
  // Each bass tone is repeated for the four beats of its bar. The 16 beats of 0.3 make 4.8
  // seconds, and the tune table needs one entry for each beat.
  for (int bar = 0; bar < 4; ++bar)
    for (int b = 0; b < 4; ++b) v.push_back(Note(Wave::Triangle, beat * float(bar * 4 + b), beat * 0.9f, bass[bar], 0.22f));
  for (int i = 0; i < 16; ++i) v.push_back(Note(Wave::Sine, beat * float(i), beat * 0.8f, tune[i], 0.14f));
  return v;
}
}  // namespace

void RegisterShellSounds(eng::Resources& r) {
  r.RegisterClip("Sound/game_sound_tap", eng::Synthesize("tap", Tap()));
  r.RegisterClip("Sound/bg", eng::Synthesize("bg", Music(), 0));
  r.RegisterClip("Sound/countdown", eng::Synthesize("countdown", Countdown()));
  r.RegisterClip("Sound/start", eng::Synthesize("start", Whistle()));
  r.RegisterClip("Sound/end", eng::Synthesize("end", Gong()));
  r.RegisterClip("Sound/win", eng::Synthesize("win", Fanfare()));
}

}  // namespace dp
