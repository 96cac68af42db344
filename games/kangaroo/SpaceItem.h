#pragma once
#include "games/kangaroo/CoursePiece.h"

namespace KanGarooGame {

/// A gap: a trigger between two ground pieces; a kangaroo that touches it falls.
class SpaceItem : public CoursePiece {
 public:
  float sizeX() const { return Size(); }
  bool IsGround() const override { return false; }
  /// A gap reports itself narrower than it is, which is what the computer plans with.
  float WorldSpaceWidth() const override;
};

}  // namespace KanGarooGame
