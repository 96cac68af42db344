/*
 * Builds the maze's sound effects in memory from short lists of notes. RegisterClips walks
 * kAllSounds, asks Recipe for the notes of each type, and registers the synthesised clip under the
 * path that ClipPath gives. The template code loads clips through the same ClipPath, so the two
 * sides cannot drift apart when a name changes.
 */
#include "games/maze/MazeSounds.h"

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/Synth.h"

namespace MazeGame {
namespace {
using W = eng::SynthNote::Wave;

// Each clip mixes two to four notes, such as a noise and a sine for hitWall. Values left off the
// end of a note take SynthNote's defaults.
std::vector<eng::SynthNote> Recipe(EMazeSoundType type) {
  switch (type) {
    case EMazeSoundType::maze_sound_coneOff:  // spikes sliding down into the plate
      return {{W::Triangle, 0, 0.22f, 900, 260, 0.22f, 0.005f, 0.12f},
              {W::Noise, 0, 0.18f, 0, 0, 0.12f, 0.01f, 0.12f, 0, 0.8f}};
    case EMazeSoundType::maze_sound_coneOn:  // a metal shing as they shoot up
      return {{W::Square, 0, 0.08f, 300, 900, 0.12f, 0.002f, 0.05f},
              {W::Triangle, 0.04f, 0.26f, 1750, 1600, 0.2f, 0.002f, 0.22f, 14},
              {W::Noise, 0, 0.08f, 0, 0, 0.15f, 0.001f, 0.06f, 0, 0.3f}};
    case EMazeSoundType::maze_sound_damage1:  // a squawk and a bump
      return {{W::Square, 0, 0.16f, 720, 420, 0.22f, 0.004f, 0.1f, 30, 0.3f, 18},
              {W::Sine, 0, 0.2f, 180, 70, 0.6f, 0.002f, 0.16f}};
    case EMazeSoundType::maze_sound_damage2:  // a higher squawk
      return {{W::Square, 0, 0.14f, 900, 520, 0.2f, 0.004f, 0.09f, 40, 0.3f, 22},
              {W::Square, 0.12f, 0.1f, 640, 480, 0.15f, 0.004f, 0.07f, 0, 0.3f},
              {W::Sine, 0, 0.18f, 210, 80, 0.55f, 0.002f, 0.14f}};
    case EMazeSoundType::maze_sound_hitWall:  // a soft thump into snow
      return {{W::Noise, 0, 0.12f, 0, 0, 0.4f, 0.002f, 0.1f, 0, 0.85f},
              {W::Sine, 0, 0.12f, 140, 60, 0.45f, 0.002f, 0.1f}};
    case EMazeSoundType::maze_sound_move:  // two pats of webbed feet
      return {{W::Noise, 0, 0.05f, 0, 0, 0.16f, 0.002f, 0.04f, 0, 0.7f},
              {W::Sine, 0, 0.05f, 320, 200, 0.12f, 0.002f, 0.04f},
              {W::Noise, 0.15f, 0.05f, 0, 0, 0.14f, 0.002f, 0.04f, 0, 0.7f},
              {W::Sine, 0.15f, 0.05f, 300, 190, 0.1f, 0.002f, 0.04f}};
    case EMazeSoundType::maze_sound_roll:  // wind over the ice, a slow swell
      return {{W::Noise, 0, 2.4f, 0, 0, 0.06f, 0.8f, 0.9f, 0, 0.96f},
              {W::Sine, 0, 2.4f, 98, 110, 0.05f, 0.8f, 0.9f, 2, 0, 0.5f},
              {W::Triangle, 0.6f, 1.4f, 784, 784, 0.015f, 0.4f, 0.6f, 6}};
  }
  // Reached only by a value without a case, which gets an empty list and so no notes.
  return {};
}
}  // namespace

std::string ClipPath(EMazeSoundType type) { return std::string("Sound/MazeGame/") + SoundName(type); }

void RegisterClips(eng::Resources& r) {
  // A type missing from kAllSounds gets no clip here, even with a recipe above.
  for (EMazeSoundType type : kAllSounds) r.RegisterClip(ClipPath(type), eng::Synthesize(SoundName(type), Recipe(type)));
}

}  // namespace MazeGame
