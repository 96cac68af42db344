/*
 * Aims a side's launcher and lets its balls go one by one. Refresh starts a turn: the computer
 * picks an angle and fires at once, while a person aims through Update until Fire closes the
 * aiming. Aim and volley share pathV2, the direction in field terms, which Update no longer
 * changes once Fire has run. Update then keeps calling OnShoot, which hands the balls to
 * PinballGameMg.
 */
#include "games/pinball/ShootMg.h"

#include <cmath>
#include <string>

#include "core/GameMg.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "games/pinball/PinballGameMg.h"
#include "games/pinball/PinballTuning.h"
#include "games/pinball/line1Mg.h"
#include "util/GameEvent.h"
#include "util/PlayerKeys.h"
#include "util/Sides.h"

namespace PinballGame {
namespace {
float Degrees(eng::Vec2 v) { return std::atan2(v.y, v.x) * eng::kRad2Deg; }
}  // namespace

// isRed must be set before this runs, since it is read here to choose isAi and to turn blue's path
// from (0, 1) to (0, -1).
void ShootMg::Awake() {
  isAi = !isRed && dp::GameMg::Instance().VsAI();
  if (!isRed) pathV2 = -pathV2;
}

float ShootMg::AiAngle(int mode, eng::Random& random, float previous) {
  const auto& t = kTuning;
  switch (mode) {
    case 0:
    case 1: return random.RangeFloat(-t.aiSpread[size_t(mode)], t.aiSpread[size_t(mode)]);
    case 2:
      if (random.Value01() < t.aiHardBiasChance)
        return random.Value01() < 0.5f ? random.RangeFloat(-t.aiHardBiasMax, -t.aiHardBiasMin)
                                       : random.RangeFloat(t.aiHardBiasMin, t.aiHardBiasMax);
      // These shots can be angled too: 30/70 of the remaining 30 % land beyond 40, so about 83 %
      // of hard shots do.
      return random.RangeFloat(-t.aiSpread[2], t.aiSpread[2]);
    default: return previous;
  }
}

void ShootMg::Refresh(int n) {
  bulletNum = n;
  ShowBullets();
  isShoot = false;
  fired_ = false;
  if (isAi) {
    OnAiRation();
    Fire();
    return;
  }
  ShowLines(true, false);
  // Runs after ShowLines, because the cast turns the second line on when it meets a side wall and
  // the other order would hide it again.
  OnRayCast();
}

void ShootMg::OnAiRation() {
  aiRotation = AiAngle(dp::GameMg::Instance().ModeIndex(), eng::Engine::Get().random(), aiRotation);
  if (muzzleRt) muzzleRt->SetLocalRotation(aiRotation);
  pathV2 = BarrelPath();
}

eng::Vec2 ShootMg::BarrelPath() const {
  const float z = muzzleRt ? muzzleRt->localRotation() : 0;
  // Rotation 0 is local up, hence the 90: a barrel at 30 gives (-0.5, 0.87) for red and, negated,
  // (0.5, -0.87) for blue.
  const eng::Vec2 v = eng::Vec2::FromAngle((z + 90) * eng::kDeg2Rad);
  return isRed ? v : -v;
}

void ShootMg::OnRatotion(eng::Vec2 screenPoint) {
  if (!shootRt || !muzzleRt) return;
  const eng::Vec2 local = shootRt->InverseTransformPoint(screenPoint);
  float a = Degrees(local);
  const auto& t = kTuning;
  // Angles jump from 180 to -180, so -170 must count as past 160 while -30 is below 20; without
  // the wrap test the barrel would swing to the opposite limit.
  if (a > t.aimMax || a < t.aimWrapBelow) a = t.aimMax;
  else if (a < t.aimMin) a = t.aimMin;
  // The direction is read before the barrel turns, so it follows the barrel by one frame.
  pathV2 = BarrelPath();
  muzzleRt->SetLocalRotation(a - 90);
  OnRayCast();
}

void ShootMg::TurnBy(float degrees) {
  if (!muzzleRt) return;
  // In these terms 90 is straight ahead, so 20 to 160 keeps the barrel within 70 degrees either
  // way.
  const float a = eng::Clamp(muzzleRt->localRotation() + 90 + degrees, kTuning.aimMin, kTuning.aimMax);
  muzzleRt->SetLocalRotation(a - 90);
  pathV2 = BarrelPath();
  OnRayCast();
}

int ShootMg::StruckLayerMask() const {
  return eng::Engine::Get().physics().LayerMask({"Default", isRed ? kBlueLayer : kRedLayer});
}

void ShootMg::OnRayCast() {
  if (!ballRt || !directionBoxRt || !mLineMg) return;
  auto& physics = eng::Engine::Get().physics();
  const auto& t = kTuning;
  const eng::RayHit hit = physics.Raycast(ballRt->position(), pathV2, t.rayLength, uint32_t(StruckLayerMask()));
  if (!hit) return;
  const eng::Vec2 p = directionBoxRt->InverseTransformPoint(hit.point);
  mLineMg->SetLength(t.lineWidth, p.Length() - t.lineShorten);
  const std::string& name = hit.node->name();
  const bool sideWall = name == "boxLeft" || name == "boxRight";
  ShowLines(true, sideWall);
  if (!sideWall || !mLineMg2) return;
  // p is in directionBoxRt's space but is written as a local position, so the second line has to
  // share that space; its length is measured there too.
  mLineMg2->node()->SetLocalPosition({p.x, p.y - t.line2Drop});
  OnRayCastLine2(mLineMg2->node()->position(), eng::Vec2::Reflect(pathV2, hit.normal));
}

void ShootMg::OnRayCastLine2(eng::Vec2 point, eng::Vec2 direction) {
  if (!mLineMg2 || !muzzleRt) return;
  const auto& t = kTuning;
  eng::Node* line = mLineMg2->node();
  // The barrel's own turn is taken off for a line that turns with it: a direction at 60 with red's
  // barrel at 30 gives 60 - 30 - 90 = -60.
  line->SetLocalRotation(Degrees(direction) - muzzleRt->localRotation() - 90 + (isRed ? 0 : 180));
  // Walls stop the second line too, so it always ends inside the field.
  const eng::RayHit hit = eng::Engine::Get().physics().Raycast(point, direction, t.rayLength, uint32_t(StruckLayerMask()));
  if (!hit) return;
  const eng::Vec2 q = directionBoxRt->InverseTransformPoint(hit.point);
  mLineMg2->SetLength(t.lineWidth, (q - line->localPosition()).Length() - t.lineShorten);
}

void ShootMg::OnShoot() {
  if (!isShoot) return;
  shootTime += eng::Engine::Get().time().deltaTime();
  if (bulletNum <= 0) {
    isShoot = false;
    return;
  }
  if (shootTime <= kTuning.shootInterval) return;
  // Zeroing drops any overshoot, so balls are never closer than the interval, and a long frame
  // releases one ball, not several.
  shootTime = 0;
  --bulletNum;
  ShowBullets();
  if (PinballGameMg* game = PinballGameMg::Instance()) game->AddBall(isRed, getBallPoint(), pathV2);
  if (shootClip && audioSource) audioSource->PlayOneShot(shootClip, 0.5f);
}

eng::Vec2 ShootMg::getBallPoint() const {
  if (!ballRt || !cellBoxRt) return {};
  return cellBoxRt->InverseTransformPoint(ballRt->position());
}

void ShootMg::Stop() {
  isShoot = false;
  fired_ = true;
  ShowLines(false, false);
}

void ShootMg::Fire() {
  isShoot = true;
  shootTime = kTuning.shootTimeStart;
  fired_ = true;
  ShowLines(false, false);
  // The angle from straight at the other side, positive towards the side's left on screen.
  const eng::Vec2 forward = isRed ? eng::Vec2{0, 1} : eng::Vec2{0, -1};
  const float angle = std::atan2(eng::Vec2::Cross(forward, pathV2), eng::Vec2::Dot(forward, pathV2)) * eng::kRad2Deg;
  dp::GameEvent(kGameName, "shoot", dp::Sides::Name(isRed), {{"balls", bulletNum}, {"angle", angle}, {"dx", pathV2.x}, {"dy", pathV2.y}, {"ai", isAi}});
}

ShootMg::Press ShootMg::ReadPointer() {
  const auto& in = eng::Engine::Get().input();
  Press p;
  bool down = false, lifted = false;
  for (const eng::Touch& touch : in.touches()) {
    const bool ended = touch.phase == eng::TouchPhase::Ended;
    // The first finger still down leads; a lifting finger leads only when none is down.
    if (!ended && !down) p.at = touch.position;
    else if (ended && !down && !lifted) p.at = touch.position;
    down = down || !ended;
    lifted = lifted || ended;
  }
  if (!down && !lifted && (in.GetMouseButton() || in.GetMouseButtonUp())) p.at = in.mousePosition();
  const bool mouse = in.GetMouseButton() || in.GetMouseButtonUp();
  // The frame of the lift still counts as held, so OnRatotion runs once more before Fire and reads
  // the barrel angle set the frame before.
  p.held = down || lifted || mouse;
  // With two fingers down, lifting one is no release: the other takes over the aim.
  p.released = !down && !in.GetMouseButton() && (lifted || in.GetMouseButtonUp());
  return p;
}

void ShootMg::Update() {
  PinballGameMg* game = PinballGameMg::Instance();
  if (!game || !game->IsPlaying()) return;
  // Comes before the fired_ test so the volley goes on after aiming has closed; a Fire further
  // down sends its first ball next frame.
  OnShoot();
  if (isAi || fired_) return;
  const float dt = eng::Engine::Get().time().deltaTime();
  // Direction keys turn the barrel the way they point on screen, for either launcher.
  if (const int x = dp::PlayerKeys::Arrows(isRed).x; x != 0)
    TurnBy(-float(x) * kTuning.keyTurnSpeed * dt * (isRed ? 1.f : -1.f));
  const Press press = ReadPointer();
  if (press.held) OnRatotion(press.at);
  if (press.released || dp::PlayerKeys::ActionDown(isRed)) Fire();
}

void ShootMg::ShowBullets() {
  if (bulletTxt) bulletTxt->SetText("\u00d7" + std::to_string(std::max(0, bulletNum)));
  if (ballRt) ballRt->SetActive(bulletNum > 0);
}

void ShootMg::ShowLines(bool first, bool second) {
  if (mLineMg) mLineMg->node()->SetActive(first);
  if (mLineMg2) mLineMg2->node()->SetActive(second);
}

}  // namespace PinballGame
