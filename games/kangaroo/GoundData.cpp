/*
 * Draws the course's random continuation on demand and keeps it, so the side that gets there first
 * makes an entry and the other later reads the same one.
 */
#include "games/kangaroo/GoundData.h"

#include "games/kangaroo/KangarooTuning.h"

namespace KanGarooGame {

void GoundData::ResetData(uint64_t seed) {
  redIndex = noRedIndex = 0;
  CreateData.clear();
  stream_.Seed(seed);
}

float GoundData::GatMapData(bool isRed) {
  int& index = isRed ? redIndex : noRedIndex;
  const int i = index;
  // An index moves one entry per call and so is at most level with the end, where a single draw is
  // enough.
  if (i >= int(CreateData.size())) RandomData();
  index = i + 1;
  return CreateData[size_t(i)];
}

void GoundData::RandomData() {
  const bool odd = CreateData.size() % 2 == 1;
  CreateData.push_back(odd ? RandomSpace() : RandomGround());
}

float GoundData::RandomGround() {
  const IntRange r = int(CreateData.size()) < kTuning.lateEntries ? kTuning.groundEarly : kTuning.groundLate;
  return 2.f * float(stream_.RangeInclusive(r.min, r.max));
}

float GoundData::RandomSpace() {
  const IntRange r = int(CreateData.size()) < kTuning.lateEntries ? kTuning.spaceEarly : kTuning.spaceLate;
  return -2.f * float(stream_.RangeInclusive(r.min, r.max));
}

}  // namespace KanGarooGame
