/*
 * Keeps the match going around the ball: score, server, player input and the computer racket's
 * target. GameStart serves once through the ball's Init, which calls back into RefreshGame with
 * the serving side. The ball later reports the winner to OnGarde, which either ends the game or
 * leaves the next serve to the ball's own delay. Input is routed each frame, whether or not play
 * is on.
 */
#include "games/pingpong/PingPongGameMg.h"

#include "core/GameMg.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "games/pingpong/PingPongBallMg.h"
#include "games/pingpong/PingPongRules.h"
#include "games/pingpong/PingPongTuning.h"
#include "games/pingpong/RacketMg.h"
#include "util/PlayerKeys.h"

namespace PingPongGame {

void PingPongGameMg::InitData() {
  ballFallY = kTuning.ballFallY;
  AiRacketPoint = kTuning.InitAiPoint;
  AiServe = false;
  RedHit = true;
  started_ = false;
}

void PingPongGameMg::GameStart() {
  // One match per object: a repeated start notification must not lay out a new serve.
  if (started_ || HasEnded()) return;
  started_ = true;
  InitAiRacketPoint();
  if (mPingPongBallMg) mPingPongBallMg->Init();
}

// A serve still waiting on its delay must not fire after the end.
void PingPongGameMg::GameEndCallback() { aiServe_.Stop(); }

bool PingPongGameMg::IsPlaying() const { return started_ && !HasEnded() && dp::GameMg::Instance().IsGameStart(); }

void PingPongGameMg::InitAiRacketPoint() { AiRacketPoint = kTuning.InitAiPoint; }

void PingPongGameMg::RefreshGame(bool redHit) {
  RedHit = redHit;
  if (mRacketMgBlue) mRacketMgBlue->RefreshAi();
  // Stops a delay left from the previous point, which could otherwise set AiServe in the middle of
  // this one.
  aiServe_.Stop();
  if (!redHit) aiServe_ = StartRoutine(AiServeLater());
}

eng::Routine PingPongGameMg::AiServeLater() {
  co_await eng::WaitSeconds{kTuning.aiServeDelay};
  if (!mPingPongBallMg) co_return;
  // Read after the wait, so the target is where the ball lies at that moment.
  AiRacketPoint = mPingPongBallMg->Position();
  AiServe = true;
}

void PingPongGameMg::OnGarde(bool isRedWin) {
  // Points reported before the start or after the end are not scored.
  if (!IsPlaying()) return;
  OnGardeBase(isRedWin);
  PunchScore(isRedWin);
  // Checked only after OnGardeBase has taken the point, so the winning point itself counts.
  if (Rules::IsGameOver(GardeVal(), GardeEnemyVal())) GameEnd();
}

void PingPongGameMg::PunchScore(bool red) {
  eng::Text* text = red ? GardeText.get() : GardeEnemyText.get();
  eng::Node* badge = text ? text->node()->parent() : nullptr;
  if (!badge) return;
  // A punch still running is finished first, so quick points never leave the badge grown.
  eng::tween::Kill(badge, true);
  // Each punch starts from normal size.
  badge->SetLocalScale(1);
  eng::tween::PunchScale(badge, {kTuning.scorePunch, kTuning.scorePunch}, kTuning.scorePunchSeconds);
}

void PingPongGameMg::Update() {
  // Fingers steer the rackets even during the countdown; strokes wait for play.
  RouteTouches();
  RouteKeys(eng::Engine::Get().time().deltaTime());
}

void PingPongGameMg::RouteTouches() {
  const auto& input = eng::Engine::Get().input();
  // Integer division drops half a unit: a canvas 1921 high splits at 960, so y = 959 steers red
  // and y = 960 blue.
  const float half = float(int(eng::Engine::CanvasSize().y) / 2);
  // With a computer opponent, touches in the upper half move nothing.
  const bool blueByHand = mRacketMgBlue && !mRacketMgBlue->isRed && !mRacketMgBlue->isAi;
  auto steer = [&](eng::Vec2 p) {
    if (p.y < half) {
      if (mRacketMgRed) mRacketMgRed->SetPoint(p);
    } else if (blueByHand) {
      mRacketMgBlue->SetPoint(p);
    }
  };
  for (const eng::Touch& t : input.touches()) steer(t.position);
  if (input.GetMouseButton()) steer(input.mousePosition());
}

void PingPongGameMg::RouteKeys(float dt) {
  auto drive = [dt](RacketMg* racket, bool red) {
    if (!racket || racket->isAi) return;
    const auto dir = dp::PlayerKeys::Arrows(red);
    if (dir.x == 0 && dir.y == 0) return;
    // Normalising keeps diagonals from being faster: (1, 1) becomes about (0.71, 0.71), the same
    // length as a single arrow.
    racket->MoveBy(eng::Vec2{float(dir.x), float(dir.y)}.Normalized() * (kTuning.keySpeed * dt));
  };
  drive(mRacketMgRed.get(), true);
  drive(mRacketMgBlue.get(), false);
}

}  // namespace PingPongGame
