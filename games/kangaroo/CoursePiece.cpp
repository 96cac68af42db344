#include "games/kangaroo/CoursePiece.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "games/kangaroo/GroundPosition.h"
#include "games/kangaroo/KangarooTuning.h"

namespace KanGarooGame {
namespace {
constexpr float kMinCollider = 1;  // canvas units
}

void CoursePiece::SetSize(float width, float disWorldPos, bool redIs) {
  isDestory_ = false;
  isRead = redIs;
  if (groundPosition && !subscribed_) {
    subscription_ = groundPosition->OnMapMoveEnd.Add([this] { OnMapMoveEnd(); });
    subscribed_ = true;
  }
  size_ = width;
  DisWorldPos = disWorldPos;
  // The picture (ground only) and the collider take the width; their depths stay.
  const float canvasWidth = ToCanvas(width * GameEnv::GameScale);
  node()->SetSize({canvasWidth, node()->size().y});
  if (boxCollider)
    boxCollider->SetSize({std::max(kMinCollider, canvasWidth - 2 * colliderInset), boxCollider->size().y});
}

float CoursePiece::WorldSpacePosX() const {
  if (!sideFrame) return 0;
  return ToWorld(sideFrame->InverseTransformPoint(node()->position()).x);
}

void CoursePiece::OnMapMoveEnd() {
  if (isDestory_) return;
  // Both sides travel toward +x in their own frame, so one rule discards behind either pair.
  PosX = WorldSpacePosX() + size_ * GameEnv::GameScale;
  if (DisWorldPos > PosX) {
    isDestory_ = true;
    node()->Destroy();
  }
}

void CoursePiece::OnDestroy() {
  isDestory_ = true;
  if (subscribed_ && groundPosition) groundPosition->OnMapMoveEnd.Remove(subscription_);
  subscribed_ = false;
}

}  // namespace KanGarooGame
