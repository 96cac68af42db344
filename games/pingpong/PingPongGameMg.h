#pragma once
#include "core/GamePrefabBaseMg.h"
#include "engine/base/Vec2.h"
#include "engine/routine/Routine.h"

namespace PingPongGame {

class PingPongBallMg;
class RacketMg;

/// Ping-pong as the host sees it: first to 7 points. It keeps the score, chooses the server,
/// routes fingers and keys to the rackets and tells the computer racket where to go.
class PingPongGameMg : public dp::GamePrefabBaseMg {
 public:
  bool RedHit = true;  ///< red serves the current point
  eng::Ref<RacketMg> mRacketMgRed, mRacketMgBlue;
  eng::Ref<PingPongBallMg> mPingPongBallMg;
  float ballFallY = 0;
  eng::Vec2 AiRacketPoint;  ///< where the computer racket heads
  bool AiServe = false;     ///< the computer racket is on its way to serve

  /// Called by the ball at each serve.
  void RefreshGame(bool redHit);
  /// A point for red (true) or blue; the game ends at 7.
  void OnGarde(bool isRedWin);
  void InitAiRacketPoint();
  /// Play is on: the game has started and not ended.
  bool IsPlaying() const;

  void Update() override;

 protected:
  void InitData() override;
  void InitView() override {}
  void GameStart() override;
  void GameEndCallback() override;
  void OnRemoveView() override {}

 private:
  void RouteTouches();
  void RouteKeys(float dt);
  void PunchScore(bool red);
  eng::Routine AiServeLater();
  eng::RoutineHandle aiServe_;
  bool started_ = false;
};

}  // namespace PingPongGame
