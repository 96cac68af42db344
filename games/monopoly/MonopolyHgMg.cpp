/*
 * Moves the node between two heights at constant speed; each limit sets the sign of speed
 * outright, so an overshoot cannot flip it twice.
 */
#include "games/monopoly/MonopolyHgMg.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "games/monopoly/MonopolyTuning.h"

namespace Monopoly {

void MonopolyHgMg::Update() {
  eng::Node* n = hbRt ? hbRt.get() : node();
  eng::Vec2 p = n->anchoredPosition();
  if (p.y >= kTuning.MarkerHighY) speed = -kTuning.MarkerSpeed;
  if (p.y <= kTuning.MarkerLowY) speed = kTuning.MarkerSpeed;
  p.y += speed * eng::Engine::Get().time().deltaTime();
  n->SetAnchoredPosition(p);
}

}  // namespace Monopoly
