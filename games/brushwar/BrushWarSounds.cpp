#include "games/brushwar/BrushWarSounds.h"

#include "engine/assets/Resources.h"
#include "engine/audio/Synth.h"

namespace BrushWarGame::Sounds {

void Register(eng::Resources& r) {
  using W = eng::SynthNote::Wave;
  // A bigger brush swells up; double speed zooms; the bucket splashes.
  r.RegisterClip(kScale, eng::Synthesize("scale", {{W::Triangle, 0, 0.35f, 330, 990, 0.4f, 0.01f, 0.12f, 8}}));
  r.RegisterClip(kSpeed, eng::Synthesize("speed", {{W::Saw, 0, 0.3f, 220, 1760, 0.22f, 0.005f, 0.1f, 0, 0.3f},
                                                   {W::Noise, 0, 0.25f, 0, 0, 0.12f, 0.01f, 0.15f, 0, 0.5f}}));
  r.RegisterClip(kPaint, eng::Synthesize("paint", {{W::Noise, 0, 0.3f, 0, 0, 0.4f, 0.002f, 0.25f, 0, 0.7f},
                                                   {W::Sine, 0, 0.22f, 260, 90, 0.45f, 0.003f, 0.16f}}));
  // A soft bristle swish, repeated while a brush paints.
  r.RegisterClip(kBrush, eng::Synthesize("brush", {{W::Noise, 0, 0.28f, 0, 0, 0.08f, 0.06f, 0.14f, 0, 0.85f}}));
}

}  // namespace BrushWarGame::Sounds
