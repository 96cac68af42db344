/*
 * Passes the name of each collider entering the sensor to its animal; with none set, nothing
 * happens.
 */
#include "games/catchanimals/SheepRotationTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "games/catchanimals/AnimalBaseMg.h"

namespace CatchAnimalsGame {

void SheepRotationTrigger::OnTriggerEnter(eng::Collider& other) {
  if (animal) animal->OnTriggerRation(other.node()->name());
}

}  // namespace CatchAnimalsGame
