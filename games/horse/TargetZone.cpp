/*
 * Picks a zone's half-width from the stage table and turns a centre and half-width into the
 * scoring points and the wider drawn stretch, as indices on a closed lap.
 */
#include "games/horse/TargetZone.h"

#include <cmath>

#include "engine/random/Random.h"
#include "games/horse/HorseTuning.h"

namespace HorseRacing {
namespace {
// The second remainder handles negatives: -1 on a lap of 60 stays -1, then becomes 59.
int Wrap(int index, int count) { return ((index % count) + count) % count; }
}  // namespace

int TargetZone::HalfWidth(float gameTime, eng::Random& random) {
  // The last stage already begun wins, so the table must rise in start time.
  const ZoneStage* stage = &kTuning.zoneStages.front();
  for (const ZoneStage& s : kTuning.zoneStages)
    if (gameTime >= s.from) stage = &s;
  if (stage->min == stage->max) return int(stage->min);
  return int(std::ceil(random.RangeFloat(stage->min, stage->max)));
}

std::vector<int> TargetZone::ScoringIndices(int centre, int halfWidth, int pointCount) {
  std::vector<int> out{Wrap(centre, pointCount)};
  for (int k = 1; k < halfWidth; ++k) {
    out.push_back(Wrap(centre - k, pointCount));
    out.push_back(Wrap(centre + k, pointCount));
  }
  return out;
}

ZoneRange TargetZone::DrawnRange(int centre, int halfWidth, int pointCount) {
  return {Wrap(centre - halfWidth, pointCount), Wrap(centre + halfWidth, pointCount)};
}

}  // namespace HorseRacing
