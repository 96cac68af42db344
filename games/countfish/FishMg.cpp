/*
 * Moves one fish through a repeating pattern of states. Each Update adds to estimateTime, lets
 * CheckTarget step to the next state once the fish is near its current target, then turns the fish
 * and pushes it forward along its own heading, so it swims in curves rather than sliding to a
 * point. Init starts the pattern and Remove breaks it off; when a leaving fish arrives, SetIdle
 * switches its node off until the next Init.
 */
#include "games/countfish/FishMg.h"

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "util/Heading.h"

namespace CountFish {
namespace {
eng::Random& Rnd() { return eng::Engine::Get().random(); }
int Draw(IntRange r) { return Rnd().RangeExclusive(r.lo, r.hi); }
}  // namespace

void FishMg::Init(ECountFishType type) {
  fishType = type;
  if (fishSprRd) fishSprRd->SetPicture(fishSprList[size_t(type)]);
  node()->SetActive(true);
  fishStateIndex = 0;
  fishState = ECountFishState::Gather;
  estimateTime = 0;
  tragetGather = {0, 0};
  if (fishRt) {
    fishRt->SetLocalPosition({kTuning.spawnAt.x, float(Draw(kTuning.spawnY))});
    fishRt->SetLocalRotation(kTuning.spawnRotation);
  }
  if (animator) animator->Play("move");
  speed = float(Draw(kTuning.gatherSpeed));
}

void FishMg::Remove(eng::Vec2 target) {
  fishState = ECountFishState::Remove;
  removeTraget = target;
  speed = kTuning.removeSpeed;
  estimateTime = 0;
}

void FishMg::SetIdle() {
  fishState = ECountFishState::Idle;
  node()->SetActive(false);
}

// Gathering and both circling states aim at the centre, so a circle ends when the fish has come
// back round to it.
eng::Vec2 FishMg::Target() const {
  if (fishState == ECountFishState::Remove) return removeTraget;
  if (fishState == ECountFishState::Disperse) return tragetGather;
  return {0, 0};
}

void FishMg::CheckTarget() {
  // The time is zeroed on arrival and not on a failed check, so checkEvery is the shortest stay in
  // a state. Without it a circling fish, which sets out from near the centre, would count as
  // arrived at once.
  if (estimateTime < kTuning.checkEvery || !fishRt) return;
  const bool leaving = fishState == ECountFishState::Remove;
  const float reach = leaving ? kTuning.reachRemove : kTuning.reachOther;
  if (eng::Vec2::Distance(fishRt->localPosition(), Target()) > reach) return;
  estimateTime = 0;
  if (fishState == ECountFishState::Disperse) tragetGather = {0, 0};
  if (leaving) return SetIdle();
  // Wraps over the six entries: after index 5, (5 + 1) % 6 gives 0 and the fish gathers again.
  fishStateIndex = (fishStateIndex + 1) % int(fishStatePeriod.size());
  EnterState(fishStatePeriod[size_t(fishStateIndex)]);
}

void FishMg::EnterState(ECountFishState state) {
  fishState = state;
  switch (state) {
    case ECountFishState::Gather:
      speed = float(Draw(kTuning.gatherSpeed));
      break;
    case ECountFishState::Clockwise:
    case ECountFishState::Anticlockwise: {
      speed = float(Draw(kTuning.circleSpeed));
      // v / r radians per second keeps the fish on a circle of radius r back to the centre.
      const float turn = speed / kTuning.circleRadius * eng::kRad2Deg;
      // Positive rotation is anticlockwise. A speed of 100 on a radius of 200 would give 0.5
      // radians, about 28.6 degrees, per second.
      degSpeed = state == ECountFishState::Clockwise ? -turn : turn;
      break;
    }
    case ECountFishState::Disperse: {
      speed = float(Draw(kTuning.disperseSpeed));
      float a = float(Draw(kTuning.disperseA)), b = float(Draw(kTuning.disperseB));
      // Each coordinate flips its sign separately, at even odds.
      if (Rnd().Chance(0.5f)) a = -a;
      if (Rnd().Chance(0.5f)) b = -b;
      tragetGather = {a, b};
      break;
    }
    default:
      break;
  }
}

// Rotations are turned along the shorter way round, as a spherical interpolation of two
// rotations about the same axis would.
void FishMg::TurnTowards(eng::Vec2 target, float factor) {
  // Relies on Update having returned already when fishRt is null.
  const float wanted = dp::HeadingOf(target - fishRt->localPosition());
  fishRt->SetLocalRotation(dp::TurnToward(fishRt->localRotation(), wanted, factor));
}

void FishMg::Steer(float dt) {
  switch (fishState) {
    case ECountFishState::Gather: TurnTowards({0, 0}, kTuning.gatherTurn * dt); break;
    case ECountFishState::Clockwise:
    case ECountFishState::Anticlockwise: fishRt->SetLocalRotation(fishRt->localRotation() + degSpeed * dt); break;
    case ECountFishState::Disperse: TurnTowards(tragetGather, kTuning.disperseTurn * dt); break;
    case ECountFishState::Remove: TurnTowards(removeTraget, kTuning.removeTurn * dt); break;
    case ECountFishState::Idle: break;
  }
}

void FishMg::Update() {
  if (fishState == ECountFishState::Idle || !fishRt) return;
  const float dt = eng::Engine::Get().time().deltaTime();
  estimateTime += dt;
  CheckTarget();
  // CheckTarget may just have put the fish away, and it must not move after that.
  if (fishState == ECountFishState::Idle) return;
  Steer(dt);
  // Rotation 0 means swimming straight up, at 90 degrees, hence the offset.
  const float heading = (fishRt->localRotation() + 90) * eng::kDeg2Rad;
  fishRt->SetLocalPosition(fishRt->localPosition() + eng::Vec2::FromAngle(heading) * (speed * dt));
  // The tail beats faster the faster the fish swims.
  if (animator) animator->speed = speed / 175;
}

}  // namespace CountFish
