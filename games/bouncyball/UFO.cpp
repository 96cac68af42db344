#include "games/bouncyball/UFO.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "games/bouncyball/Ball.h"
#include "games/bouncyball/BouncyBallTuning.h"
#include "games/bouncyball/FixedStepLag.h"
#include "games/bouncyball/GameController.h"
#include "games/bouncyball/GameEvent.h"
#include "games/bouncyball/ReflectDir.h"
#include "games/bouncyball/Sounds.h"
#include "games/bouncyball/Toucher.h"
#include "util/tween/TweenAni.h"

namespace BouncyBallGame {
namespace {
float Now() { return float(eng::Engine::Get().time().time()); }
}  // namespace

void UFO::Awake() {
  if (!rectTrans) rectTrans = node();
  if (toucher) touchSubscription_ = toucher->onEventTouch.Add([this] { ChangeDir(); });
}

void UFO::OnDestroy() {
  if (toucher) toucher->onEventTouch.Remove(touchSubscription_);
  touchSubscription_ = 0;
}

void UFO::Start() {
  shownRun_ = !run;
  ShowState();
}

bool UFO::Playing() const { return controller && controller->Playing(); }

void UFO::ChangeDir() {
  if (IsAI) return;
  RunDir = RunDir * -1.f;
  run = true;
  ReportEvent("ufo_turn", Side(), {{"by", "tap"}, {"x", rectTrans->localPosition().x}});
}

void UFO::SetTarGetPosX(float target) {
  targetPosx = target;
  lastChangeTime = 0;
  run = true;
}

bool UFO::ShouldTurn(float x, float dirX, float target) {
  return (x < target && dirX < 0) || (x > target && dirX > 0);
}

void UFO::FixedUpdate() {
  if (!Playing()) return;
  const auto& time = eng::Engine::Get().time();
  if (IsAI) Steer(float(time.time()));
  if (run) Glide(time.deltaTime());
}

void UFO::Steer(float now) {
  if (now - lastChangeTime < kTuning.aiTurnInterval) return;
  if (!ShouldTurn(rectTrans->localPosition().x, RunDir.x, targetPosx)) return;
  RunDir = RunDir * -1.f;
  run = true;
  lastChangeTime = now;
  ReportEvent("ufo_turn", Side(), {{"by", "ai"}, {"x", rectTrans->localPosition().x}});
}

void UFO::Glide(float dt) {
  eng::Vec2 p = rectTrans->localPosition() + RunDir * (volecity * dt);
  const float limit = kTuning.ufoClampX;
  const bool atEnd = std::abs(p.x) >= limit;
  p.x = std::clamp(p.x, -limit, limit);
  rectTrans->SetLocalPosition(p);
  // The rail's contact stops it first; a saucer turned back and forth while still touching
  // the rail hears no new contact, and the end of the clamp stops it instead.
  if (atEnd) Dock();
}

void UFO::Dock() {
  if (!run) return;
  run = false;
  ReportEvent("ufo_stop", Side(), {{"x", rectTrans->localPosition().x}});
}

void UFO::OnTriggerEnter(eng::Collider& other) {
  eng::Node* hit = other.node();
  if (hit->GetComponent<ReflectDir>()) {
    Dock();
    return;
  }
  if (!hit->GetComponent<Ball>()) return;
  lastChangeTime = Now() + kTuning.aiBallContactBlock;
  Sounds::Play(node(), Sounds::Clip::Elasto2);
  if (squashAni) squashAni->Play();
  ReportEvent("paddle_hit", Side(), {{"x", rectTrans->localPosition().x}});
}

void UFO::LateUpdate() {
  ShowState();
  // Drawn a little ahead of the last fixed step, and never past the end of the track.
  const float x = rectTrans->localPosition().x;
  float lead = run && Playing() ? RunDir.x * volecity * FixedStepLag() : 0;
  lead = std::clamp(x + lead, -kTuning.ufoClampX, kTuning.ufoClampX) - x;
  if (view) view->SetLocalPosition({lead, 0});
  if (!arrow) return;
  // The arrow sits ahead of the saucer on the side it glides towards; a docked saucer shows
  // where a tap would send it.
  const float heading = RunDir.x >= 0 ? 1.f : -1.f;
  const float ahead = run ? heading : -heading;
  const float bob = 6 * float(std::sin(Now() * 9));
  // Near an end of the track it keeps clear of the rail.
  const float reach = kTuning.railInnerX - 26;
  const float at = std::clamp(x + lead + ahead * (kTuning.ufoHitWidth / 2 + 48 + bob), -reach, reach);
  arrow->SetLocalPosition({at - x, 0});
  arrow->SetLocalRotation(ahead > 0 ? 0 : 180);
}

void UFO::ShowState() {
  if (shownRun_ == run || !bodyAnimator) return;
  shownRun_ = run;
  bodyAnimator->Play(std::string(run ? "ufo_fly_" : "ufo_dock_") + Side());
}

}  // namespace BouncyBallGame
