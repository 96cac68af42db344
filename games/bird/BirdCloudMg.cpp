/*
 * Scrolls the clouds down by speed units a second during play, restarting from exactly zero,
 * overshoot dropped, once they have sunk a full cloudHeight.
 */
#include "games/bird/BirdCloudMg.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "games/bird/BirdGameMg.h"
#include "games/bird/BirdTuning.h"

namespace BirdGame {

void BirdCloudMg::Update() {
  BirdGameMg* game = BirdGameMg::Instance.get();
  if (!game || !game->Playing() || !cloudRt) return;
  eng::Vec2 at = cloudRt->anchoredPosition();
  at.y -= float(speed) * eng::Engine::Get().time().deltaTime();
  if (at.y <= -kTuning.cloudHeight) at = {0, 0};
  cloudRt->SetAnchoredPosition(at);
}

}  // namespace BirdGame
