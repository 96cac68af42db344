#pragma once
#include "games/kangaroo/CoursePiece.h"

namespace KanGarooGame {

/// A ground piece: a kangaroo that lands on it scores it for its side. Its top edge sits at
/// the node's origin; the picture and the solid collider hang below.
class GroundItem : public CoursePiece {
 public:
  float SizeX() const { return Size(); }
  bool IsGround() const override { return true; }
  float WorldSpaceWidth() const override;
};

}  // namespace KanGarooGame
