/*
 * Flies the ball and draws it between physics steps. Initialize sets RunDir and starts the flight,
 * FixedUpdate moves the node, OnTriggerEnter turns RunDir at a surface, and LateUpdate shifts only
 * the drawn child, so the shift never reaches the moving node. While run is false the ball neither
 * moves nor bounces.
 */
#include "games/bouncyball/Ball.h"

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "games/bouncyball/BouncyBallTuning.h"
#include "games/bouncyball/FixedStepLag.h"
#include "games/bouncyball/GameEvent.h"
#include "games/bouncyball/ReflectDir.h"
#include "util/tween/TweenAni.h"

namespace BouncyBallGame {

eng::Vec2 Ball::ServeDir(int a, int b, float s) {
  return {a == 0 ? s : -s, b <= kTuning.serveDownMax ? -1.f : 1.f};
}

eng::Vec2 Ball::Reflected(eng::Vec2 dir, eng::Vec2 n) {
  if (eng::Vec2::Dot(dir, n) >= 0) return dir;
  // A ball going (0.5, -1) onto an upward normal (0, 1) has a dot product of -1 and leaves as
  // (0.5, 1).
  return eng::Vec2::Reflect(dir, n);
}

void Ball::Initialize() {
  auto& random = eng::Engine::Get().random();
  const int a = random.RangeInclusive(0, 1);
  const int b = random.RangeInclusive(0, 99);
  const float s = random.RangeFloat(kTuning.serveMinSide, kTuning.serveMaxSide);
  node()->SetLocalPosition({0, 0});
  RunDir = ServeDir(a, b, s);
  run = true;
  if (serveAni) serveAni->Play();
  ReportEvent("serve", RunDir.y < 0 ? "red" : "blue", {{"dx", RunDir.x}});
  OnDirChanged();
}

void Ball::FixedUpdate() {
  if (!run) return;
  const float dt = eng::Engine::Get().time().deltaTime();
  node()->SetLocalPosition(node()->localPosition() + RunDir * (volecity * dt));
}

eng::Vec2 Ball::ShownPosition() const {
  return node()->localPosition() + (view ? view->localPosition() : eng::Vec2{});
}

void Ball::LateUpdate() {
  if (view) view->SetLocalPosition(run ? RunDir * (volecity * FixedStepLag()) : eng::Vec2{});
}

void Ball::OnTriggerEnter(eng::Collider& other) {
  if (!run) return;
  auto* surface = other.node()->GetComponent<ReflectDir>();
  if (!surface) return;
  const eng::Vec2 before = RunDir;
  RunDir = Reflected(RunDir, surface->NormalDir());
  // Reflected hands back the same vector for a ball already leaving, so the exact comparison holds
  // and listeners hear only real turns here.
  if (RunDir.x == before.x && RunDir.y == before.y) return;
  OnDirChanged();
}

}  // namespace BouncyBallGame
