#include "games/archery/ShootAI.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "games/archery/ArcheryTuning.h"
#include "games/archery/ShootTarget.h"
#include "games/archery/Shooter.h"
#include "games/archery/Utils.h"
#include "util/timer/GameTimer.h"

namespace ArcheryGame {
namespace {
eng::Vec2 UnitOrZero(eng::Vec2 v) { return v.Length() > 1e-5f ? v.Normalized() : eng::Vec2{}; }

/// Seconds into whole milliseconds, refusing what would not be a sound delay.
int Milliseconds(float seconds) {
  if (!std::isfinite(seconds) || seconds <= 0) return 0;
  return int(std::min(seconds * 1000.f, 60'000.f));
}
}  // namespace

ShootAI::ShootAI(Shooter& shooter, ShootTarget& shootTarget, int aiLevel)
    : AILevel(aiLevel), mShooter(shooter), mShootTarget(shootTarget) {
  disRate = kTuning.disRate[size_t(Level())];
}

int ShootAI::Level() const { return AILevel == 0 || AILevel == 1 ? AILevel : 2; }

void ShootAI::SetScanParam(eng::Vec2 scanStart, eng::Vec2 scanEnd, float selfStep, float targetStep) {
  ScanStart = UnitOrZero(scanStart);
  ScanEnd = UnitOrZero(scanEnd);
  scanStep = selfStep;
  scanTargetStep = targetStep;
  const float lengths = ScanStart.Length() * ScanEnd.Length();
  scanAngle = 0;
  if (lengths >= 1e-15f)
    scanAngle = std::acos(std::clamp(eng::Vec2::Dot(ScanStart, ScanEnd) / lengths, -1.f, 1.f)) * eng::kRad2Deg;
  if (ScanEnd.x * ScanStart.y - ScanEnd.y * ScanStart.x < 0) scanAngle = -scanAngle;
}

int ShootAI::Scan(eng::Vec2 bowWorldPos, float distance) {
  targetBestAngle = 0;
  targetRotateEnd = false;
  bowBestDir = {};
  const bool turning = mShootTarget.NeedRotate();
  const eng::Vec2 sweep = mShootTarget.RotateAngle();
  const float sweepDir = sweep.y >= sweep.x ? 1.f : -1.f;

  // The wheel angles tried lie on the sweep, in the way it turns, one step apart; each with
  // the time the wheel needs to come there.
  std::vector<float> angles, waits;
  if (turning && scanTargetStep > 0) {
    const int n = int(std::min(std::abs(sweep.y - sweep.x) / scanTargetStep, 360.f));
    for (int j = 0; j < n; ++j) {
      const float e = sweep.x + sweepDir * scanTargetStep * float(j);
      angles.push_back(e);
      waits.push_back(mShootTarget.TimeUntilAngle(e));
    }
  }
  const int m = scanStep > 0 ? int(std::min(std::abs(scanAngle) / scanStep, 360.f)) : 0;
  if (m <= 0) return 0;

  const float maxDis = disRate * distance;
  const float s = scanStep * (scanAngle < 0 ? -1.f : 1.f);
  int best = 0;
  for (int i = 0; i < m; ++i) {
    const eng::Vec2 dir = Utils::Rotate(ScanStart, s * float(i));
    if (!turning) {
      const int c = mShootTarget.CrossItemCount(dir, bowWorldPos, 0, maxDis);
      if (c > best) {
        best = c;
        bowBestDir = dir;
        targetBestAngle = 0;
      }
      continue;
    }
    for (size_t j = 0; j < angles.size(); ++j) {
      const int c = mShootTarget.CrossItemCount(dir, bowWorldPos, angles[j], maxDis);
      if (waits[j] >= 0 && c > best) {
        best = c;
        bowBestDir = dir;
        targetBestAngle = angles[j];
      }
    }
  }
  return best;
}

void ShootAI::Ready() {
  if (!mShootTarget.NeedRotate()) targetRotateEnd = true;
  if (SetAngle) SetAngle(bowBestDir);
  // At the start of a map the wheel has only just left its start angle: an angle within one
  // step of it is taken as reached.
  const float fromStart = std::abs(targetBestAngle - mShootTarget.RotateAngle().x);
  if (shootCount == 0 && fromStart <= scanTargetStep) Shoot();
  else if (targetRotateEnd) Shoot();
  else WaitTimeShoot(mShootTarget.TimeUntilAngle(targetBestAngle));
}

void ShootAI::WaitTimeShoot(float seconds) {
  const int ms = Milliseconds(seconds);
  if (ms == 0) {
    Shoot();
    return;
  }
  Later(ms, "Shoot", &ShootAI::Shoot);
}

void ShootAI::Shoot() {
  const MsRange r = kTuning.ReactionMs[size_t(Level())];
  const int delay = eng::Engine::Get().random().RangeInclusive(r.min, r.max);
  if (delay == 0) {
    DoShoot();
    return;
  }
  Later(delay, "DoShoot", &ShootAI::DoShoot);
}

void ShootAI::DoShoot() {
  ++shootCount;
  if (BowShoot) BowShoot();
}

// The computer lives as long as its shooter, so its timers are bound to the shooter: they are
// dropped when the shooter goes with its minigame.
void ShootAI::Later(int ms, const char* method, void (ShootAI::*fn)()) {
  dp::GameTimer::Do().Once(ms, dp::TimerHandler::Of(&mShooter, method, [this, fn] { (this->*fn)(); }));
}

void ShootAI::CancelTimers() {
  auto& timer = dp::GameTimer::Do();
  timer.ClearTimer(dp::TimerHandler::Of(&mShooter, "Shoot", {}));
  timer.ClearTimer(dp::TimerHandler::Of(&mShooter, "DoShoot", {}));
}

}  // namespace ArcheryGame
