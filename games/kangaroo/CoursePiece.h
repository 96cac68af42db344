#pragma once
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "games/kangaroo/ISpaceMsg.h"

namespace eng {
class BoxCollider;
class Node;
}  // namespace eng

namespace KanGarooGame {

class GroundPosition;

/// What a ground piece and a gap share: their size, their place in the side's frame, and the
/// discard behind the pair after each scroll.
class CoursePiece : public eng::Component, public ISpaceMsg {
 public:
  int instanceId = -1;             ///< the piece's number on its strip, its identity in scoring
  bool isRead = true;              ///< the piece's side is red
  float DisWorldPos = 0;           ///< beyond this world x behind the pair the piece goes
  float PosX = 0;                  ///< its rear edge at the last check (world x + size x 0.5)
  eng::Ref<GroundPosition> groundPosition;
  eng::Ref<eng::Node> sideFrame;   ///< the side's frame, where "world" positions are read
  eng::Ref<eng::BoxCollider> boxCollider;
  float colliderInset = 0;         ///< canvas units the collider stops short of either edge

  /// Sizes the piece (width in size units) and binds it to its container's scroll end.
  void SetSize(float width, float disWorldPos, bool redIs);
  /// Width in size units.
  float Size() const { return size_; }
  void OnMapMoveEnd();

  bool IsDestory() const override { return isDestory_; }
  float WorldSpacePosX() const override;

  void OnDestroy() override;

 private:
  float size_ = 0;
  bool isDestory_ = false;
  bool subscribed_ = false;
  uint64_t subscription_ = 0;
};

}  // namespace KanGarooGame
