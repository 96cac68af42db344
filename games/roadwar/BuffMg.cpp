/*
 * Runs a road gate from its set-up to its return to the pool. InitBuff dresses it for a new ride,
 * Update moves it down while the game is on, and passing the lower limit gives it back to the
 * game. The last red gate to leave also ends the eating stage.
 */
#include "games/roadwar/BuffMg.h"

#include "core/GameMg.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/roadwar/RoadWarGameMg.h"
#include "games/roadwar/RoadWarPictures.h"
#include "games/roadwar/RoadWarTuning.h"

namespace RoadWarGame {

void BuffMg::InitBuff(int index, bool isLeft, bool red, IBuffClass buffData) {
  Buff = buffData;
  Index = index;
  IsRed = red;
  if (buffRt) {
    buffRt->SetName(std::string("buff_") + (isLeft ? "L" : "R") + std::to_string(index));
    buffRt->SetAnchoredPosition({isLeft ? -kTuning.laneX : kTuning.laneX, kTuning.buffStartY});
  }
  if (text) text->SetText(Buff.Label());
  // Gates that grow the power shine gold; those that shrink it are dark.
  const bool grows = Buff.buffType == EbuffType::add || Buff.buffType == EbuffType::chen;
  if (panel) panel->SetPicture(grows ? Pictures::kGateGood : Pictures::kGateBad);
  if (text) text->SetColor(grows ? Pictures::GateInk(true) : Pictures::GateInk(false));
}

void BuffMg::OnRemove() {
  if (game) game->ReturnBuff(this);
}

void BuffMg::Update() {
  if (dp::GameMg::Instance().IsGameStart()) OnMove(eng::Engine::Get().time().deltaTime());
}

void BuffMg::OnMove(float dt) {
  if (!buffRt) return;
  eng::Vec2 p = buffRt->anchoredPosition();
  p.y -= kTuning.RoadSpeed * dt;
  buffRt->SetAnchoredPosition(p);
  if (p.y >= kTuning.buffRemoveY) return;
  // The size is cast before subtracting, so an empty list gives -1 and not a huge unsigned number.
  const bool lastPair = Index >= int(kTuning.buffList.size()) - 1;
  OnRemove();
  // Testing for the eat stage lets the switch happen once, so the second gate of the pair cannot
  // set a later stage back.
  if (IsRed && lastPair && game && game->RoadGameType == ERoadGameType::eat) game->RoadGameType = ERoadGameType::fightRun;
}

}  // namespace RoadWarGame
