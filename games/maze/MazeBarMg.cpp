#include "games/maze/MazeBarMg.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"

namespace MazeGame {

void MazeBarMg::Start() { velocity = isLeftAndRight ? eng::Vec2{speed, 0} : eng::Vec2{0, speed}; }

// The body carries the bar over each step, so it sweeps as smoothly at 20 frames a second as
// at 60 and pushes what it meets.
void MazeBarMg::FixedUpdate() {
  if (rd2D) rd2D->SetVelocity(velocity);
}

void MazeBarMg::OnTriggerEnter(eng::Collider& other) {
  if (other.node()->name().find("trun") != std::string::npos) velocity = velocity * -1.f;
}

}  // namespace MazeGame
