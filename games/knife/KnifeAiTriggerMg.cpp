/*
 * Keeps a flag for whether a collider whose node name contains "knife" is in the zone.
 */
#include "games/knife/KnifeAiTriggerMg.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"

namespace KnifeGame {

void KnifeAiTriggerMg::Sense(eng::Collider& other, bool inside) {
  if (other.node() && other.node()->name().find("knife") != std::string::npos) IsKnifeTrigger = inside;
}

}  // namespace KnifeGame
