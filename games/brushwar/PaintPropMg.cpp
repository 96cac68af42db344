/*
 * Switches a power-up between waiting and taken, keeping its flag, picture and animation in step.
 */
#include "games/brushwar/PaintPropMg.h"

#include "engine/anim/Animator.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace BrushWarGame {

// Also clears the taken flag, so one object can be set up again.
void PaintPropMg::Init(EPaintPropType type, eng::Vec2 at) {
  Type = type;
  isTrriger = false;
  if (img) img->SetPicture(sprList[size_t(type)]);
  if (Rt) Rt->SetAnchoredPosition(at);
  if (animator) animator->Play(PropStateName(type));
}

void PaintPropMg::Take() {
  isTrriger = true;
  if (animator) animator->Play(kTakenState);
}

eng::Vec2 PaintPropMg::Position() const { return Rt ? Rt->anchoredPosition() : eng::Vec2{}; }

}  // namespace BrushWarGame
