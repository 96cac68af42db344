/*
 * Joins the separate minigames to the program through two hand-kept lists. RegisterGames runs each
 * game's registration on the one resource store it is given, and KeyHelpOf finds a game's key help
 * by name. Nothing ties the lists together: a game added to the first but not to the second still
 * compiles, and its lookup then finds nothing.
 */
#include "games/Registry.h"

#include <vector>

#include "games/answer/Register.h"
#include "games/archery/Register.h"
#include "games/bird/Register.h"
#include "games/bouncyball/Register.h"
#include "games/brushwar/Register.h"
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
#include "games/miner/Register.h"
#include "games/monkeyclimb/Register.h"
#include "games/maze/Register.h"
#include "games/monopoly/Register.h"
#include "games/ninja/Register.h"
#include "games/music/Register.h"
#include "games/pinball/Register.h"
#include "games/pingpong/Register.h"
#include "games/shoot/Register.h"
#include "games/roadwar/Register.h"
#include "games/skyscraper/Register.h"
#include "games/snake/Register.h"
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
  MusicGame::Register(r);
  BrushWarGame::Register(r);
  Monopoly::Register(r);
  KanGarooGame::Register(r);
  ArcheryGame::Register(r);
  ShootGame::Register(r);
  BirdGame::Register(r);
  CatGame::Register(r);
  CatchAnimalsGame::Register(r);
  MonkeyJumping::Register(r);
  SuperMinersGame::Register(r);
  MazeGame::Register(r);
  SnakeGame::Register(r);
}

// Each folder declares its keys next to its registration; the information dialog reads them here.
const GameKeyHelp* KeyHelpOf(std::string_view game) {
  // Built on the first call and kept until the program ends. As the vector is const it never
  // reallocates, so the pointers handed out stay valid and callers must not free them. A new game
  // needs its line here as well as in RegisterGames.
  static const std::vector<GameKeyHelp> all = {
      TicTacToeGame::Keys(),
      BullFightGame::Keys(),
      ClapHandsGame::Keys(),
      HorseRacing::Keys(),
      AnswerGame::Keys(),
      CountFish::Keys(),
      WhackamoleGame::Keys(),
      FlopGame::Keys(),
      FoodieGame::Keys(),
      SkyscraperGame::Keys(),
      KnifeGame::Keys(),
      TankGame::Keys(),
      BouncyBallGame::Keys(),
      PinballGame::Keys(),
      PingPongGame::Keys(),
      RoadWarGame::Keys(),
      NinjaEscapeGame::Keys(),
      MusicGame::Keys(),
      BrushWarGame::Keys(),
      Monopoly::Keys(),
      KanGarooGame::Keys(),
      ArcheryGame::Keys(),
      ShootGame::Keys(),
      BirdGame::Keys(),
      CatGame::Keys(),
      CatchAnimalsGame::Keys(),
      MonkeyJumping::Keys(),
      SuperMinersGame::Keys(),
      MazeGame::Keys(),
      SnakeGame::Keys(),
  };
  // The loop variable has to be a reference: the address of a copy would dangle once the function
  // returns. The search runs in list order, so if two entries carried the same name the first
  // would win.
  for (const GameKeyHelp& help : all)
    if (help.game == game) return &help;
  // A name that no entry carries ends here, so callers have to check for null before they read the
  // help.
  return nullptr;
}

}  // namespace dp
