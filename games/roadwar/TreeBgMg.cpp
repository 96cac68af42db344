#include "games/roadwar/TreeBgMg.h"

#include "core/GameMg.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "games/roadwar/RoadWarGameMg.h"
#include "games/roadwar/RoadWarTuning.h"

namespace RoadWarGame {

void TreeBgMg::Update() {
  if (!treeBoxRt || !game || !dp::GameMg::Instance().IsGameStart() || game->RoadGameType != ERoadGameType::eat) return;
  eng::Vec2 p = treeBoxRt->anchoredPosition();
  p.y -= kTuning.RoadSpeed * eng::Engine::Get().time().deltaTime();
  // The strip's tiles repeat every treeResetY, so the jump back is seamless.
  if (p.y <= 0) p.y += kTuning.treeResetY;
  treeBoxRt->SetAnchoredPosition(p);
}

}  // namespace RoadWarGame
