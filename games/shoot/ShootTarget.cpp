/*
 * Glides a target along its row and turns a hit into points, a sound and a burst. Its place
 * depends on the clock alone, so ShootAI can ask the same formula where it will be later.
 */
#include "games/shoot/ShootTarget.h"

#include <cmath>

#include "core/RunningGame.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "games/shoot/Ball.h"
#include "games/shoot/Delta.h"
#include "games/shoot/ShootGameMg.h"
#include "games/shoot/ShootSounds.h"
#include "games/shoot/ShootTemplate.h"
#include "util/GameEvent.h"
#include "util/Sides.h"

namespace ShootGame {

void ShootTarget::Start() { currMoveTime = eng::Engine::Get().random().RangeFloat(0, moveTime); }

// Odd sweeps run backwards. With moveTime 2 and xSize 600, time 0.5 gives -150 on the way out;
// time 2.5 is a quarter into the way back and gives 150.
float ShootTarget::PosXCalculate(float time) const {
  const float t = time / moveTime;
  const float n = std::floor(t), f = t - n;
  const bool back = std::fmod(n, 2.f) != 0;
  return (back ? 1 - f : f) * xSize - xSize / 2;
}

void ShootTarget::Update() {
  currMoveTime += eng::Engine::Get().time().deltaTime();
  // Kept within one there-and-back, so the clock never loses precision over a long game.
  currMoveTime = std::fmod(currMoveTime, 2 * moveTime);
  eng::Vec2 p = node()->localPosition();
  p.x = PosXCalculate(currMoveTime);
  node()->SetLocalPosition(p);
}

void ShootTarget::OnTriggerEnter(eng::Collider& other) {
  Ball* ball = other.node() ? other.node()->GetComponent<Ball>() : nullptr;
  if (!ball || ball->isRed != isRed) return;
  const eng::Vec2 at = ball->node()->position();
  // If Spend refuses, the hit ends here with no points. The position was read beforehand, so the
  // burst does not depend on what Spend does to the ball.
  if (!ball->Spend()) return;
  dp::GameEvent(kGameName, "target_hit", dp::Sides::Name(isRed), {{"score", score}});
  OnShootTarget(score);
  ShootGameMg* game = dp::RunningGame<ShootGameMg>();
  if (!game) return;
  if (game->sounds) game->sounds->PlayShooted();
  game->GetDelta(isRed, node(), at);
}

}  // namespace ShootGame
