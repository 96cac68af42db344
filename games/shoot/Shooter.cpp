/*
 * Drives a gun's swing and its magazine from the frame update, each on its own clock: currMoveTime
 * sets the angle, recoverTime counts towards the next shot.
 */
#include "games/shoot/Shooter.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/scene/Node.h"

namespace ShootGame {

void Shooter::Awake() { CurrBulletCount = MaxBulletCount; }

void Shooter::Start() {
  CurrBulletCount = MaxBulletCount;
  // A random start within the first swing keeps guns from moving in step.
  currMoveTime = eng::Engine::Get().random().RangeFloat(0, rotateTime);
  ShowBullets();
  Swing(0);
}

void Shooter::ShowBullets() {
  for (size_t i = 0; i < bullets.size(); ++i)
    if (bullets[i]) bullets[i]->SetActive(int(i) < CurrBulletCount);
}

bool Shooter::TakeBullet() {
  if (CurrBulletCount <= 0) return false;
  --CurrBulletCount;
  ShowBullets();
  return true;
}

void Shooter::Swing(float dt) {
  // Kept within one there-and-back, so the clock never loses precision over a long game.
  currMoveTime = std::fmod(currMoveTime + dt, 2 * rotateTime);
  // With rotateTime 1.6 and a clock of 2.0, t is 1.25: swing 1 runs back, so 0.75 of the way from
  // -55 to 55 gives 27.5 degrees.
  const float t = currMoveTime / rotateTime;
  const float n = std::floor(t), f = t - n;
  const bool back = std::fmod(n, 2.f) != 0;
  if (gun) gun->SetLocalRotation(startAngle + (endAngle - startAngle) * (back ? 1 - f : f));
}

void Shooter::Update() {
  const float dt = eng::Engine::Get().time().deltaTime();
  // The refill clock stands still at a full magazine, so the first shot taken waits a whole
  // RecoverTime.
  if (CurrBulletCount < MaxBulletCount) {
    recoverTime += dt;
    if (recoverTime >= RecoverTime) {
      recoverTime = 0;
      ++CurrBulletCount;
      ShowBullets();
    }
  }
  Swing(dt);
}

}  // namespace ShootGame
