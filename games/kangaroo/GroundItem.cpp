/*
 * Converts a ground piece's width from size units to world units.
 */
#include "games/kangaroo/GroundItem.h"

#include "games/kangaroo/KangarooTuning.h"

namespace KanGarooGame {

float GroundItem::WorldSpaceWidth() const { return SizeX() * GameEnv::GameScale; }

}  // namespace KanGarooGame
