/*
 * Divides a gap's size by 2.434783, so 4.869566 reports 2.
 */
#include "games/kangaroo/SpaceItem.h"

#include "games/kangaroo/KangarooTuning.h"

namespace KanGarooGame {

float SpaceItem::WorldSpaceWidth() const { return sizeX() / kTuning.spaceWidthDivisor; }

}  // namespace KanGarooGame
