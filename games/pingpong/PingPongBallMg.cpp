/*
 * Carries the ball through a point: Init waits for a serve, OnHit starts a flight, Update moves
 * it, and Arrive turns a landing into a bounce or an end. BallState holds the phase and decides
 * which calls have an effect, while BallType remembers who struck last and so who gets the point.
 * A flight and its height arc are both set up in UpdateTragetPoint, so that they finish together.
 * OnEnd closes the point once and starts a routine that calls Init again if the game goes on.
 */
#include "games/pingpong/PingPongBallMg.h"

#include <algorithm>
#include <cmath>

#include "core/GameMg.h"
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "games/pingpong/PingPongEvents.h"
#include "games/pingpong/PingPongGameMg.h"
#include "games/pingpong/PingPongRules.h"
#include "games/pingpong/PingPongTuning.h"
#include "games/pingpong/RacketMg.h"
#include "util/MathUtil.h"
#include "util/Palette.h"
#include "util/Trail.h"

namespace PingPongGame {
namespace {
// Whole units are plenty for the trace and keep it readable.
float Round(float v) { return std::nearbyint(v); }
}  // namespace

void PingPongBallMg::Awake() {
  const auto& gm = dp::GameMg::Instance();
  speed = Rules::BallSpeed(!gm.VsAI(), gm.ModeIndex());
  shadowMaxOffset = kTuning.shadowMaxOffset;
  reboundDist = kTuning.reboundDist;
  scaleSmall = kTuning.scaleSmall;
  for (eng::Node* effect : {aniGoRed.get(), aniGoBlue.get(), aniGoTable.get()})
    if (effect) effect->SetActive(false);
  if (serveRing) serveRing->SetActive(false);
}

eng::Vec2 PingPongBallMg::Position() const { return boxRt ? boxRt->localPosition() : eng::Vec2{}; }

void PingPongBallMg::SetPosition(eng::Vec2 p) {
  if (boxRt) boxRt->SetLocalPosition(p);
}

void PingPongBallMg::Init() {
  if (!game) return;
  // Must be read before BallType is reset: after a stroke by red the computer racket still has a
  // target from that flight, which is dropped here.
  if (BallType == EBallType::redHit) game->InitAiRacketPoint();
  BallType = EBallType::Idle;
  BallState = EBallState::Idle;
  // This is the ball's size on the ground, at which the shadow has scale 1 and sits at its rest
  // offset.
  ShowHeight(1 - scaleSmall);

  // The score alone picks the server; red's side is negative y.
  const bool red = Rules::RedServes(game->GardeVal(), game->GardeEnemyVal());
  SetPosition({0, red ? -kTuning.serveY : kTuning.serveY});
  ReportEvent("serve", {{"value", SideName(red)}, {"red", game->GardeVal()}, {"blue", game->GardeEnemyVal()}});
  game->RefreshGame(red);

  if (shadowTf) shadowTf->SetLocalPosition({kTuning.shadowRestX, 0});
  if (trailRenderer) {
    trailRenderer->emitting = true;
    // The ball has just jumped to the serve spot; without clearing, the streak would stretch there
    // from the place where the last point ended.
    trailRenderer->Clear();
  }
  ShowServeRing(red);
}

void PingPongBallMg::ShowServeRing(bool red) {
  if (!serveRing) return;
  serveRing->SetActive(true);
  if (auto* img = serveRing->GetComponent<eng::Image>()) img->SetColor(red ? dp::Palette::Red : dp::Palette::Blue);
  if (auto* anim = serveRing->GetComponent<eng::Animator>()) anim->Play("pingpong_serve");
}

bool PingPongBallMg::OnHit(bool red, float xOff) {
  // Idle allows a serve and Rebound a return. Refusing Hit means a racket still touching the ball
  // cannot strike it twice and that a volley does not count.
  if (BallState != EBallState::Idle && BallState != EBallState::Rebound) return false;
  if (red) {
    BallType = EBallType::redHit;
    if (game && game->mRacketMgBlue) game->mRacketMgBlue->OnIfAi();
    showAni(EBallAniName::red);
  } else {
    BallType = EBallType::blueHit;
    if (game) game->InitAiRacketPoint();
    showAni(EBallAniName::blue);
  }
  // Set before UpdateTragetPoint below, which limits the landing point only in this state.
  BallState = EBallState::Hit;
  const eng::Vec2 at = Position();
  BeginPoint = at;
  if (game) game->AiServe = false;
  if (serveRing) serveRing->SetActive(false);

  // Drawn for every stroke, so the sequence of random numbers does not depend on the side.
  auto& random = eng::Engine::Get().random();
  const float nearCentre = float(Rules::Draw(kTuning.blueAim, random));
  const float fall = game ? game->ballFallY : kTuning.ballFallY;
  // Red plays straight ahead, keeping its x. Blue shifts from its x by xOff when one is given and
  // otherwise aims at the drawn x. The opposite signs of fall place each landing on the other
  // side's half.
  TragetPointBegin = red ? eng::Vec2{at.x, fall} : eng::Vec2{xOff != 0 ? at.x + xOff : nearCentre, -fall};
  UpdateTragetPoint(0, 0);
  PlayAni(EBallSoundName::hit);
  ReportEvent("stroke", {{"value", SideName(red)}, {"x", Round(at.x)}, {"y", Round(at.y)},
                    {"aim_x", Round(TragetPoint.x)}, {"aim_y", Round(TragetPoint.y)}});
  return true;
}

void PingPongBallMg::UpdateTragetPoint(float x, float y) {
  TragetPoint = TragetPointBegin + eng::Vec2{x, y};
  // Only a stroke's landing is limited; the end of a rebound may lie beyond the table.
  if (BallState == EBallState::Hit) TragetPoint = Rules::ClampLanding(TragetPoint, eng::Engine::Get().random());

  const eng::Vec2 at = Position();
  const eng::Vec2 dir = (TragetPoint - at).Normalized();
  speedX = dir.x * speed;
  speedY = dir.y * speed;
  offsetRad = dp::MathUtil::get2PointAngleX(at, TragetPoint);

  // The arc starts at the height the ball has now and comes down to the ground exactly at the
  // target.
  const float dist = std::nearbyint(eng::Vec2::Distance(at, TragetPoint));
  const float scale = ballRt ? ballRt->localScale().x : 1 - scaleSmall;
  // asin gives the rising half of the arc, so a ball struck while coming down starts to climb
  // again from its present size without a jump.
  rad = std::asin(std::clamp(scale, -1.f, 1.f));
  // The same ground size on the falling half. With scaleSmall 0.2, a ball on the ground starts at
  // asin(0.8) = 0.927 and ends at 3.142 - 0.927 = 2.214.
  const float end = eng::kPi - std::asin(1 - scaleSmall);
  // Phase left divided by flight time: 1.287 over a flight of 600 units at speed 1200, or 0.5 s,
  // gives about 2.57 per second. A distance rounded to zero gives no rate instead of a division by
  // zero.
  radGain = dist > 0 && speed > 0 ? (end - rad) / (dist / speed) : 0;

  if (BallType == EBallType::redHit && game) {
    // Runs for the stroke and again for the bounce after it, so the computer racket gets a new
    // target with a new draw each time.
    const int lead = Rules::Draw(kTuning.aiLead, eng::Engine::Get().random());
    game->AiRacketPoint = TragetPoint + dir * float(lead);
  }
}

void PingPongBallMg::Update() {
  if (!game || !game->IsPlaying()) return;
  const float dt = eng::Engine::Get().time().deltaTime();
  // BallType keeps its value after a point ends, so the ball flies on until Init resets it, as
  // long as play continues.
  if (BallType != EBallType::Idle) Fly(dt);
  const eng::Vec2 at = Position();
  if (std::abs(at.y) >= kTuning.offScreenY || std::abs(at.x) >= kTuning.offScreenX)
    OnEnd(BallType == EBallType::redHit, "off_screen");
  else
    AdvanceArc(dt);
}

void PingPongBallMg::Fly(float dt) {
  const eng::Vec2 from = Position();
  const eng::Vec2 now = from + eng::Vec2{speedX, speedY} * dt;
  SetPosition(now);
  // Both ends of the step are passed, because one long frame can carry the ball past the target.
  if (Rules::ReachedTarget(from, now, TragetPoint)) Arrive();
}

void PingPongBallMg::Arrive() {
  // Removes any overshoot, so the bounds check and the bounce use the exact landing point.
  SetPosition(TragetPoint);
  const float halfWidth = kTuning.BallTable.x / 2, halfLength = kTuning.BallTable.y / 2;
  switch (BallState) {
    case EBallState::Rebound:
      // It came down a second time: the receiver did not return it.
      OnEnd(BallType == EBallType::redHit, "second_landing");
      break;
    case EBallState::Hit:
      // A first landing off the table costs the striker the point, so the winner is the other
      // side; the second landing above rewards the striker.
      if (std::abs(TragetPoint.x) > halfWidth || std::abs(TragetPoint.y) > halfLength)
        OnEnd(BallType == EBallType::blueHit, "out");
      else
        Bounce();
      break;
    default: break;
  }
}

void PingPongBallMg::Bounce() {
  PlayAni(EBallSoundName::rebound);
  showAni(EBallAniName::table);
  // Has to change before the new target is set, or the rebound would be limited like a stroke.
  BallState = EBallState::Rebound;
  const eng::Vec2 at = Position();
  ReportEvent("bounce", {{"value", SideName(BallType == EBallType::redHit)}, {"x", Round(at.x)}, {"y", Round(at.y)}});
  TragetPointBegin = at + eng::Vec2::FromAngle(offsetRad) * reboundDist;
  UpdateTragetPoint(0, 0);
}

void PingPongBallMg::AdvanceArc(float dt) {
  const float end = eng::kPi - std::asin(1 - scaleSmall);
  if (BallState == EBallState::Idle || rad >= end) return;
  // Stopping at end keeps the ball from shrinking below its ground size when a frame runs over.
  rad = std::min(end, rad + radGain * dt);
  ShowHeight(std::sin(rad));
}

void PingPongBallMg::ShowHeight(float s) {
  if (ballRt) ballRt->SetLocalScale(s);
  if (!shadowTf) return;
  const float shadowScale = 2 - s - scaleSmall;
  shadowTf->SetLocalScale(shadowScale);
  const eng::Vec2 p = shadowTf->localPosition();
  // The shadow moves as it shrinks. With scaleSmall 0.2, the ground size 0.8 gives shadow scale 1
  // and no extra offset; full size 1 gives 0.8, and so the whole of shadowMaxOffset. scaleSmall
  // must not be zero.
  shadowTf->SetLocalPosition({shadowMaxOffset / scaleSmall * (1 - shadowScale) + kTuning.shadowRestX, p.y});
}

void PingPongBallMg::OnEnd(bool red, const char* reason) {
  // The fail state acts as a latch: later landings or leaving the screen cannot score the same
  // point again before Init.
  if (BallState == EBallState::fail) return;
  BallState = EBallState::fail;
  const eng::Vec2 at = Position();
  ReportEvent("point", {{"value", SideName(red)}, {"reason", reason}, {"x", Round(at.x)}, {"y", Round(at.y)}});
  if (game) game->OnGarde(red);
  StartRoutine(ServeAgain());
}

eng::Routine PingPongBallMg::ServeAgain() {
  co_await eng::WaitSeconds{kTuning.nextServeDelay};
  if (trailRenderer) trailRenderer->emitting = false;
  // The last point ends the game; nothing is served after it.
  if (game && game->IsPlaying()) Init();
}

void PingPongBallMg::PlayAni(EBallSoundName name) {
  const size_t i = size_t(name);
  if (!audioSource || i >= audioClipList.size() || !audioClipList[i]) return;
  audioSource->PlayOneShot(audioClipList[i]);
}

void PingPongBallMg::showAni(EBallAniName name) {
  // This array and kStates below are both indexed by EBallAniName and must keep its order.
  eng::Node* effects[] = {aniGoRed.get(), aniGoBlue.get(), aniGoTable.get()};
  eng::Node* effect = effects[size_t(name)];
  if (!effect) return;
  // The effects sit beside the ball, not on it, so a burst stays where the stroke or the
  // bounce happened while the ball flies on.
  effect->SetLocalPosition(Position());
  effect->SetActive(true);
  if (auto* anim = effect->GetComponent<eng::Animator>()) {
    static const char* const kStates[] = {"pingpong_hit_red", "pingpong_hit_blue", "pingpong_table"};
    anim->Play(kStates[size_t(name)]);
  }
  StartRoutine(HideAni());
}

eng::Routine PingPongBallMg::HideAni() {
  co_await eng::WaitSeconds{kTuning.aniTime};
  for (eng::Node* effect : {aniGoRed.get(), aniGoBlue.get(), aniGoTable.get()})
    if (effect) effect->SetActive(false);
}

}  // namespace PingPongGame
