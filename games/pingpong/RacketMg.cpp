/*
 * Moves one racket and turns its contacts with the ball into strokes. SetPoint and MoveBy position
 * it within the limits of Place, while a computer racket is steered from Update by AiMove. A
 * contact strikes the ball and restarts hitTime and hitPoint, from which OnOffSet bends the shot
 * for a short while afterwards. For the computer, OnIfAi settles hit or miss in advance, and
 * RefreshAi clears that decision at the next contact.
 */
#include "games/pingpong/RacketMg.h"

#include <algorithm>
#include <string>

#include "core/GameMg.h"
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "games/pingpong/PingPongBallMg.h"
#include "games/pingpong/PingPongEvents.h"
#include "games/pingpong/PingPongGameMg.h"
#include "games/pingpong/PingPongRules.h"
#include "games/pingpong/PingPongTuning.h"

namespace PingPongGame {
namespace {
constexpr const char* kBallName = "ballBox";
}

void RacketMg::Awake() {
  if (!racketRt) racketRt = node();
  const auto& gm = dp::GameMg::Instance();
  maxYDist = kTuning.maxYDist;
  hitMaxTime = kTuning.hitMaxTime;
  isAi = !isRed && gm.VsAI();
  aiGain = isAi ? Rules::AiGain(gm.ModeIndex()) : kTuning.aiGainDefault;
  aiSPeed = isAi ? Rules::AiSpeed(gm.ModeIndex()) : kTuning.aiSPeedDefault;
}

void RacketMg::Update() {
  const float dt = eng::Engine::Get().time().deltaTime();
  // Counted before the play check, so the pause between contacts also runs down while play is
  // stopped.
  hitTime += dt;
  if (!game || !game->IsPlaying()) return;
  // Moving first lets this frame's computer step count as part of the swipe.
  if (isAi) AiMove(dt);
  OnOffSet();
}

void RacketMg::Place(eng::Vec2 p) {
  // A person's racket keeps to its own side, short of the net, and its whole blade on the
  // screen, however long the keys hold it against an edge.
  const float halfW = eng::Engine::CanvasSize().x / 2 - kTuning.bladeRadius;
  const float halfH = eng::Engine::CanvasSize().y / 2 - kTuning.bladeRadius;
  p.x = std::clamp(p.x, -halfW, halfW);
  // std::clamp needs its bounds in order, so halfH must not be less than maxYDist.
  p.y = isRed ? std::clamp(p.y, -halfH, -float(maxYDist)) : std::clamp(p.y, float(maxYDist), halfH);
  if (racketRt) racketRt->SetLocalPosition(p);
}

void RacketMg::SetPoint(eng::Vec2 screenPos) {
  if (!racketParentRt) return;
  Place(racketParentRt->InverseTransformPoint(screenPos));
}

void RacketMg::MoveBy(eng::Vec2 delta) {
  if (racketRt) Place(racketRt->localPosition() + delta);
}

void RacketMg::OnTriggerEnter(eng::Collider& other) {
  // BuildBall gives the ball's node this name; a rename there has to be matched here.
  if (hitTime < hitMaxTime || !other.node() || other.node()->name().find(kBallName) == std::string::npos) return;
  // Nothing is struck before play starts or after the game is over.
  if (!game || !game->IsPlaying() || !mPingPongBox) return;
  const float xOff = isAi ? float(AiXBallPoint()) : 0.f;
  const bool struck = mPingPongBox->OnHit(isRed, xOff);
  // A touch that could not strike still costs the racket its pause.
  RefreshAi();
  // Zero opens two windows at once: 0.1 seconds of swipe and 1 second without a new contact.
  hitTime = 0;
  hitPoint = racketRt ? racketRt->localPosition() : eng::Vec2{};
  ReportEvent("contact", {{"value", SideName(isRed)}, {"struck", struck}});
  if (struck && swing) swing->Play(std::string("racket_swing_") + SideName(isRed));
}

void RacketMg::OnOffSet() {
  if (!mPingPongBox || !racketRt || hitTime >= kTuning.swipeTime) return;
  const EBallType mine = isRed ? EBallType::redHit : EBallType::blueHit;
  if (mPingPongBox->BallType != mine || mPingPongBox->BallState != EBallState::Hit) return;
  // The whole movement since the contact, not just this frame's step.
  const eng::Vec2 moved = racketRt->localPosition() - hitPoint;
  const eng::Vec2 off = Rules::SwipeOffset(isRed, moved, mPingPongBox->Position().x, eng::Engine::Get().random());
  mPingPongBox->UpdateTragetPoint(off.x, off.y);
}

void RacketMg::OnIfAi() {
  // One draw per decision: rolling again on each call would change the odds set by aiGain.
  if (!isAi || aiIsIf) return;
  aiIsIf = true;
  auto& random = eng::Engine::Get().random();
  aiHit = random.Value01() < aiGain;
  aiOffV2 = aiHit ? eng::Vec2{} : eng::Vec2{float(Rules::Draw(kTuning.aiMiss, random)), float(Rules::Draw(kTuning.aiMiss, random))};
  ReportEvent("ai_decide", {{"value", aiHit ? "hit" : "miss"}});
}

void RacketMg::RefreshAi() {
  if (!isAi) return;
  aiIsIf = false;
  aiOffV2 = {};
}

int RacketMg::AiXBallPoint() const {
  return Rules::AiShotOffset(dp::GameMg::Instance().ModeIndex(), eng::Engine::Get().random());
}

void RacketMg::AiMove(float dt) {
  if (!racketRt) return;
  eng::Vec2 dest = game->AiRacketPoint;
  // The miss offset is left out near home and on a computer serve, where the racket must go to the
  // exact point.
  if (eng::Vec2::Distance(dest, kTuning.InitAiPoint) > kTuning.aiHomeSlack && !game->AiServe) dest += aiOffV2;
  eng::Vec2 p = racketRt->localPosition();
  const float far = eng::Vec2::Distance(dest, p);
  // The step never overshoots, so a long frame cannot make the racket swing back and forth.
  if (far > kTuning.aiStopDist) p += (dest - p).Normalized() * std::min(far, aiSPeed * dt);
  // These limits replace those of Place, which this method does not call.
  p.y = std::min(p.y, kTuning.aiMaxY);
  p.x = std::clamp(p.x, -kTuning.aiMaxX, kTuning.aiMaxX);
  racketRt->SetLocalPosition(p);
}

}  // namespace PingPongGame
