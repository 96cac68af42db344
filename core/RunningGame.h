#pragma once
#include "core/GameBoxMg.h"
#include "engine/scene/Node.h"

namespace dp {

/// The one way for a minigame's parts (a knife, a mole hole, the computer player) to reach the
/// entry component of the game they belong to: the host's loaded game, if it has a component
/// of that type. Null while no such game is loaded, and null for a game being removed, so a
/// part outliving its game for a frame finds nothing instead of a stale pointer. Ask it again
/// each time rather than keeping the pointer across frames.
///
///   if (auto* game = dp::RunningGame<KnifeGameMg>()) game->OnKnifeStuck(isRed);
template <class T>
T* RunningGame() {
  GameBoxMg* host = GameBoxMg::Instance();
  eng::Node* game = host ? host->CurrentGame() : nullptr;
  return game ? game->GetComponent<T>() : nullptr;
}

}  // namespace dp
