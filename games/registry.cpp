#include "games/Registry.h"

#include "games/answer/Register.h"
#include "games/archery/Register.h"
#include "games/bouncyball/Register.h"
#include "games/bullfight/Register.h"
#include "games/clap/Register.h"
#include "games/connection/ConnectionTemplate.h"
#include "games/countfish/Register.h"
#include "games/flop/Register.h"
#include "games/foodie/Register.h"
#include "games/horse/Register.h"
#include "games/knife/Register.h"
#include "games/pinball/Register.h"
#include "games/pingpong/Register.h"
#include "games/shoot/Register.h"
#include "games/skyscraper/Register.h"
#include "games/tank/Register.h"
#include "games/whackamole/Register.h"

namespace dp {

// One line per minigame: each folder registers its own template, so games are added without
// touching one another.
void RegisterGames(eng::Resources& r) {
  TicTacToeGame::RegisterConnectionGame(r);
  RegisterBullfightGame(r);
  RegisterClapHandsGame(r);
  RegisterHorseRacingGame(r);
  RegisterAnswerGame(r);
  RegisterCountFishGame(r);
  RegisterWhackamoleGame(r);
  RegisterFlopGame(r);
  RegisterFoodieGame(r);
  RegisterSkyscraperGame(r);
  RegisterKnifeGame(r);
  RegisterTankGame(r);
  RegisterBouncyBallGame(r);
  RegisterPinballGame(r);
  RegisterPingPongGame(r);
  RegisterArcheryGame(r);
  RegisterShootGame(r);
}

}  // namespace dp
