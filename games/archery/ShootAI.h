#pragma once
#include <functional>

#include "engine/base/Vec2.h"

namespace ArcheryGame {

class Shooter;
class ShootTarget;

/// The computer archer (blue). For each arrow it sweeps a fan of aim lines from its bow and,
/// on a turning wheel, a series of wheel angles; it aims along the line that crosses the most
/// standing targets, waits until the wheel comes round to the chosen angle, waits a reaction
/// delay by level and releases. Its waits are the shooter's timers, dropped at every map
/// change and when the minigame goes.
class ShootAI {
 public:
  std::function<void()> BowShoot;
  std::function<void(eng::Vec2)> SetAngle;
  eng::Vec2 ScanStart, ScanEnd;
  float scanStep = 5;
  float scanTargetStep = 15;
  float scanAngle = 0;
  float targetBestAngle = 0;
  bool targetRotateEnd = false;
  eng::Vec2 bowBestDir;
  int AILevel = 1;
  int shootCount = 0;
  float disRate = 1;

  ShootAI(Shooter& shooter, ShootTarget& shootTarget, int aiLevel);

  void ResetState() { shootCount = 0; }
  void SetScanParam(eng::Vec2 scanStart, eng::Vec2 scanEnd, float selfStep, float targetStep);
  /// The best number of standing targets on one aim line; remembers that line and angle.
  int Scan(eng::Vec2 bowWorldPos, float distance);
  /// Aims along the chosen line and shoots now or when the wheel comes round.
  void Ready();
  void WaitTimeShoot(float seconds);
  /// Releases after the level's reaction delay.
  void Shoot();
  void DoShoot();
  /// Drops the pending wait and reaction delay.
  void CancelTimers();

 private:
  int Level() const;
  void Later(int ms, const char* method, void (ShootAI::*fn)());
  Shooter& mShooter;
  ShootTarget& mShootTarget;
};

}  // namespace ArcheryGame
