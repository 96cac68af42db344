/*
 * Runs the duel as a chain of bouts held in one routine handle: clear the field, spawn two heads,
 * wait for a crash, score it, then pause and start again or end the game. IsGameStart goes on at a
 * spawn and off at a crash, and the snake parts read it before they move.
 */
#include "games/snake/SnakeGameMg.h"

#include "core/GameMg.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Node.h"
#include "games/snake/SnakeHeadMg.h"
#include "util/GameEvent.h"
#include "util/Sides.h"

namespace SnakeGame {

eng::Ref<SnakeGameMg> SnakeGameMg::Instance;

int SnakeGameMg::Layer(bool red) { return eng::Engine::Get().physics().Layer(red ? "SnakeRed" : "SnakeBlue"); }

eng::Vec2 SnakeGameMg::GetViewSize() const { return node()->size(); }

void SnakeGameMg::GameStart() {
  StopRoutine(bout_);
  bout_ = StartRoutine(AddSnakeHead());
}

eng::Routine SnakeGameMg::AddSnakeHead() {
  if (gameBoxRt) gameBoxRt->DestroyChildren();
  co_await eng::NextFrame();
  if (!gameBoxRt || HasEnded()) co_return;
  IsGameStart = true;
  const float y = GetViewSize().y / 2 - kTuning.spawnDistance;
  for (bool red : {true, false}) {
    eng::Node* made = eng::Engine::Get().resources().Instantiate(headPrefab, gameBoxRt.get());
    if (auto* head = made ? made->GetComponent<SnakeHeadMg>() : nullptr)
      head->InitHead(red, {0, red ? -y : y}, red ? joystickRed.get() : joystickBlue.get());
  }
}

void SnakeGameMg::GameOneEnd(bool red, bool headTrigger) {
  if (!IsGameStart || HasEnded()) return;
  // Cleared before scoring, so when both heads report the same crash the second call returns at
  // the top and no second point is given.
  IsGameStart = false;
  dp::GameEvent("SnakeGame", "bout_end", headTrigger ? "heads" : dp::Sides::Name(red));
  if (!headTrigger) OnGardeBase(red);
  const int r = GardeVal(), b = GardeEnemyVal();
  const int win = kTuning.winPoints;
  // With two points to win, 1:0 leads to another bout and 2:1 ends the game.
  if (r == b || (r < win && b < win)) {
    StopRoutine(bout_);
    bout_ = StartRoutine(NextBout());
  } else {
    GameEnd();
  }
}

eng::Routine SnakeGameMg::NextBout() {
  co_await eng::WaitSeconds{kTuning.boutPause};
  co_await AddSnakeHead();
}

}  // namespace SnakeGame
