#include "games/ninja/ObstacleBase.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "games/ninja/NinjaEscapeTuning.h"
#include "games/ninja/NinjaScnenMg.h"

namespace NinjaEscapeGame {

void ObstacleBase::Start() {
  const float speed = scroller ? scroller->cutMoveSpeed : kTuning.moveSpeed;
  eng::Node* marker = eng::Node::Create("triggerJump", node());
  marker->SetSize({kTuning.markerBox.x, 64});
  // The box reaches from the obstacle's surface towards the middle of the half, where a
  // ninja running on that surface is; one on the other surface never touches it.
  const float leftEdge = -node()->size().x / 2;
  marker->SetLocalPosition({leftEdge - (speed * kTuning.markerLead + kTuning.markerGap),
                            kTuning.markerBox.y / 2 - lift});
  marker->AddComponent<eng::BoxCollider>(kTuning.markerBox)->SetTrigger(true);
}

}  // namespace NinjaEscapeGame
