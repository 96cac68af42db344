#include "games/Registry.h"

#include "games/answer/Register.h"
#include "games/archery/Register.h"
#include "games/bird/Register.h"
#include "games/bouncyball/Register.h"
#include "games/bullfight/Register.h"
#include "games/cat/Register.h"
#include "games/catchanimals/Register.h"
#include "games/clap/Register.h"
#include "games/connection/Register.h"
#include "games/countfish/Register.h"
#include "games/flop/Register.h"
#include "games/foodie/Register.h"
#include "games/horse/Register.h"
#include "games/kangaroo/Register.h"
#include "games/knife/Register.h"
#include "games/monopoly/Register.h"
#include "games/ninja/Register.h"
#include "games/pinball/Register.h"
#include "games/pingpong/Register.h"
#include "games/shoot/Register.h"
#include "games/roadwar/Register.h"
#include "games/skyscraper/Register.h"
#include "games/tank/Register.h"
#include "games/whackamole/Register.h"

namespace dp {

// One line per minigame: each folder's Register.h declares
// <GameNamespace>::Register, which registers its pictures, clips and template, so games are
// added without touching one another.
void RegisterGames(eng::Resources& r) {
  TicTacToeGame::Register(r);
  BullFightGame::Register(r);
  ClapHandsGame::Register(r);
  HorseRacing::Register(r);
  AnswerGame::Register(r);
  CountFish::Register(r);
  WhackamoleGame::Register(r);
  FlopGame::Register(r);
  FoodieGame::Register(r);
  SkyscraperGame::Register(r);
  KnifeGame::Register(r);
  TankGame::Register(r);
  BouncyBallGame::Register(r);
  PinballGame::Register(r);
  PingPongGame::Register(r);
  RoadWarGame::Register(r);
  NinjaEscapeGame::Register(r);
  Monopoly::Register(r);
  KanGarooGame::Register(r);
  ArcheryGame::Register(r);
  ShootGame::Register(r);
  BirdGame::Register(r);
  CatGame::Register(r);
  CatchAnimalsGame::Register(r);
}

}  // namespace dp
