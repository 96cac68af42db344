/*
 * Picks a random layout and motion for each map, places pooled targets on the wheel, turns it on
 * fixed steps and tracks which targets still stand. LoadMap copies the chosen records into
 * currVessel; livesData, itemsWorldPos and each item's Index share the layout's numbering. Hits
 * come back through OnTarget, which raises the score and end-of-level signals. The real turning
 * and the forecasts both go through Advanced and AngleAt, so a forecast follows the path the wheel
 * will take.
 */
#include "games/archery/ShootTarget.h"

#include <cmath>
#include <sstream>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "games/archery/TargetItem.h"
#include "games/archery/Utils.h"

namespace ArcheryGame {
namespace {
bool Finite(eng::Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
}  // namespace

// Compacts the list in place: sound records slide down over refused ones and keep their order. Of
// three records with the middle one bad, record 2 moves to slot 1 and the size becomes 2. A still
// motion may have any AngleTime, since nothing divides by it.
bool ShootTarget::RefuseBadMotions(std::vector<LevelVessel>& motions) {
  bool sound = true;
  size_t written = 0;
  for (size_t i = 0; i < motions.size(); ++i) {
    const LevelVessel& m = motions[i];
    std::string why;
    if (!Finite(m.Angle)) why = "its angles are not finite numbers";
    else if (m.RoType != RotateType::None && !(std::isfinite(m.AngleTime) && m.AngleTime > 0))
      why = "its AngleTime must be a number of seconds above 0";
    if (why.empty()) {
      if (written != i) motions[written] = m;
      ++written;
      continue;
    }
    std::ostringstream line;
    line << "ArcheryGame: wheel motion " << i << " refused: " << why << " (AngleTime " << m.AngleTime << ")";
    eng::Log::Error(line.str());
    sound = false;
  }
  motions.resize(written);
  return sound;
}

void ShootTarget::Awake() {
  hideTargets = dp::ObjectPool<TargetItem>(node(), [this](eng::Node* parent) -> TargetItem* {
    eng::Node* n = eng::Engine::Get().resources().Instantiate(targetItemTemp, parent);
    return n ? n->GetComponent<TargetItem>() : nullptr;
  });
}

void ShootTarget::ClearAll() {
  hideTargets.GiveAll();
  liveTargets.clear();
}

void ShootTarget::LoadMap() {
  ClearAll();
  currAngle = 0;
  timeDir = 1;
  currShootCount = 0;
  currVessel.reset();
  // The wheel must be back at 0 before the targets are placed, because CrossItemCount takes the
  // world positions stored below as those at angle 0.
  SetWheelAngle(0);
  RefuseBadMotions(rotateData);
  if (levelsData.empty()) return;

  auto& random = eng::Engine::Get().random();
  const int a = random.RangeInclusive(0, int(levelsData.size()) - 1);
  // This is a copy, so the motion written into it leaves levelsData unchanged.
  currVessel = levelsData[size_t(a)];
  if (!rotateData.empty()) {
    const LevelVessel& motion = rotateData[size_t(random.RangeInclusive(0, int(rotateData.size()) - 1))];
    currVessel->Curve = motion.Curve;
    currVessel->RoType = motion.RoType;
    currVessel->Angle = motion.Angle;
    currVessel->AngleTime = motion.AngleTime;
  } else {
    currVessel->RoType = RotateType::None;
  }

  const auto& anchors = currVessel->ItemsAnchorPos;
  livesData.assign(anchors.size(), true);
  itemsWorldPos.assign(anchors.size(), {});
  for (size_t j = 0; j < anchors.size(); ++j) {
    TargetItem* item = hideTargets.Take();
    if (!item) {
      livesData[j] = false;
      continue;
    }
    eng::Node* n = item->node();
    n->SetLocalScale(1.f);
    n->SetLocalRotation(0);
    n->SetLocalPosition(anchors[j]);
    liveTargets.push_back(item);
    item->Index = int(j);
    itemsWorldPos[j] = n->position();
    item->OnTarget = [self = eng::Ref<ShootTarget>(this)](int index, bool isRed) {
      if (self) self->OnTarget(index, isRed);
    };
  }
  timeCurr = 0;
}

void ShootTarget::OnTarget(int index, bool isRed) {
  // Only the first hit on a standing target passes, so it cannot score twice or count twice
  // towards the end of the level.
  if (index < 0 || index >= int(livesData.size()) || !livesData[size_t(index)]) return;
  livesData[size_t(index)] = false;
  ++currShootCount;
  OnAddScore(isRed);
  if (currShootCount == int(livesData.size())) OnCurrLevelEnd();
}

int ShootTarget::StandingCount() const {
  int n = 0;
  for (bool alive : livesData) n += alive ? 1 : 0;
  return n;
}

bool ShootTarget::Standing(int index) const {
  return index >= 0 && index < int(livesData.size()) && livesData[size_t(index)];
}

// Turns the stored angle-0 positions instead of the wheel, so many angles can be tried without
// moving anything. With rotateAngle 90, a target 100 to the right of the centre is tested 100
// above it.
int ShootTarget::CrossItemCount(eng::Vec2 lineDir, eng::Vec2 linePoint, float rotateAngle, float maxDis) const {
  const eng::Vec2 centre = node()->position();
  int count = 0;
  for (size_t j = 0; j < livesData.size(); ++j) {
    if (!livesData[j]) continue;
    // The wheel turns counter-clockwise for positive angles; Utils::Rotate turns clockwise.
    const eng::Vec2 q = centre + Utils::Rotate(itemsWorldPos[j] - centre, -rotateAngle);
    if (Utils::SqrDistanceFormLine(q, lineDir, linePoint) <= maxDis * maxDis) ++count;
  }
  return count;
}

bool ShootTarget::NeedRotate() const { return currVessel && currVessel->RoType != RotateType::None; }

eng::Vec2 ShootTarget::RotateAngle() const { return currVessel ? currVessel->Angle : eng::Vec2{}; }

float ShootTarget::RotateSpeed() const {
  if (!NeedRotate()) return 0;
  return (currVessel->Angle.y - currVessel->Angle.x) / currVessel->AngleTime;
}

// Needs a turning motion, as it reads currVessel unchecked. To and fro with T = 6, time 5.5 going
// forward plus 1 second gives u = 6.5, which folds to time 5.5 going back.
ShootTarget::Clock ShootTarget::Advanced(Clock c, float seconds) const {
  const float T = currVessel->AngleTime;
  if (currVessel->RoType == RotateType::Always) return {std::fmod(c.time + seconds, T), 1};
  // To and fro: a clock running over one there-and-back of 2T, folded back into [0, T], so an
  // overshoot at either end comes back by as much instead of jumping to the other end.
  float u = (c.dir > 0 ? c.time : 2 * T - c.time) + seconds;
  u = std::fmod(u, 2 * T);
  if (u < 0) u += 2 * T;
  return u <= T ? Clock{u, 1} : Clock{2 * T - u, -1};
}

// A linear sweep from 0 to -90 over 6 seconds stands at -22.5 after 1.5 seconds. Only the time
// fraction is clamped here, not the curve's value.
float ShootTarget::AngleAt(float time) const {
  const float f = eng::Clamp01(time / currVessel->AngleTime);
  const float c = currVessel->Curve.empty() ? f : currVessel->Curve.Evaluate(f);
  return currVessel->Angle.x + c * (currVessel->Angle.y - currVessel->Angle.x);
}

float ShootTarget::AngleAfter(float seconds) const {
  if (!NeedRotate()) return currAngle;
  return AngleAt(Advanced({timeCurr, timeDir}, seconds).time);
}

// Samples the coming motion and looks for the first step that crosses the angle. Angles are
// compared as they stand, without wrapping at 360, so the angle should lie in the sweep's own
// range.
float ShootTarget::TimeUntilAngle(float angle) const {
  if (!NeedRotate()) return std::abs(currAngle - angle) < 1e-3f ? 0.f : -1.f;
  const float sweep = std::abs(currVessel->Angle.y - currVessel->Angle.x);
  // To and fro takes two sweeps to repeat, one there and one back.
  const float period = currVessel->RoType == RotateType::Loop ? 2 * currVessel->AngleTime : currVessel->AngleTime;
  // At least 64 samples per period keep an ordinary step of a linear sweep far below the half
  // sweep that counts as a jump.
  const float step = std::min(kTuning.PredictStep, period / 64);
  float before = AngleAfter(0);
  if (std::abs(before - angle) < 1e-3f) return 0;
  for (float s = step; s <= period + step; s += step) {
    const float now = AngleAfter(s);
    // A jump back at the end of a sweep passes nothing on the way.
    const bool jump = std::abs(now - before) > sweep / 2;
    // A product of 0 or less means the angle lies between the two samples. The moment is then
    // interpolated: from 44 to 46 degrees, 45 falls half a step after the earlier sample.
    if (!jump && (before - angle) * (now - angle) <= 0) {
      const float span = now - before;
      const float into = std::abs(span) > 1e-6f ? (angle - before) / span : 0;
      return s - step + step * eng::Clamp01(into);
    }
    before = now;
  }
  return -1;
}

void ShootTarget::SetWheelAngle(float degrees) { node()->SetLocalRotation(degrees); }

void ShootTarget::RotateTarget(float stepTime) {
  if (!NeedRotate()) return;
  const Clock c = Advanced({timeCurr, timeDir}, stepTime);
  timeCurr = c.time;
  timeDir = c.dir;
  currAngle = AngleAt(timeCurr);
  SetWheelAngle(currAngle);
  if (!OnRotateUpdate.Empty()) OnRotateUpdate(currAngle);
}

void ShootTarget::FixedUpdate() {
  // While Running is false the motion's clock stands still, so the wheel later goes on from where
  // it stopped.
  if (Running) RotateTarget(eng::Engine::Get().time().fixedDeltaTime());
}

}  // namespace ArcheryGame
