/*
 * Keeps both ninjas' life points in the two scores of the base class and turns a life of 0 into
 * the end of the game. ChangeLife first stops play and starts the fall, and OnFallen ends the game
 * afterwards.
 */
#include "games/ninja/NinjaEscapeGameMg.h"

#include <algorithm>

#include "core/GameMg.h"
#include "games/ninja/NinjaEscapeTemplate.h"
#include "games/ninja/NinjaEscapeTuning.h"
#include "games/ninja/NinjaRoleBoxMg.h"
#include "util/GameEvent.h"
#include "util/Sides.h"

namespace NinjaEscapeGame {

void NinjaEscapeGameMg::InitData() { ResetLife(); }

void NinjaEscapeGameMg::GameStart() { ResetLife(); }

void NinjaEscapeGameMg::ResetLife() {
  SetRedScore(kTuning.startLife);
  SetEnemyScore(kTuning.startLife);
}

bool NinjaEscapeGameMg::IsPlaying() const { return !stopped_ && !HasEnded() && dp::GameMg::Instance().IsGameStart(); }

bool NinjaEscapeGameMg::VsAi() const { return dp::GameMg::Instance().PkType == dp::EPKType::AI; }

void NinjaEscapeGameMg::ChangeLife(bool red, int delta) {
  // Once one ninja is out, later hits and hearts are dropped, so the other side's life stays as it
  // was for the result.
  if (!IsPlaying()) return;
  const int life = std::max(0, (red ? GardeVal() : GardeEnemyVal()) + delta);
  SetScore(life, red);
  if (life > 0) return;
  // Everything stops where it is while the ninja falls.
  stopped_ = true;
  dp::GameEvent(kGameName, "fall", dp::Sides::Name(red));
  // Without a role there is no fall to wait for, so the game ends at once.
  if (NinjaRoleBoxMg* role = red ? redRole.get() : blueRole.get()) role->Fall();
  else GameEnd();
}

void NinjaEscapeGameMg::OnFallen() { GameEnd(); }

}  // namespace NinjaEscapeGame
