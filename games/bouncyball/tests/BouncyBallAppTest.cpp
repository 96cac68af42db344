#include <gtest/gtest.h>

#include <cmath>

#include "core/GameBoxMg.h"
#include "core/GameMg.h"
#include "context/PureSingleton.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "games/bouncyball/Ball.h"
#include "games/bouncyball/BouncyBallTuning.h"
#include "games/bouncyball/GameController.h"
#include "shell/GameApp.h"

namespace BouncyBallGame {
namespace {

// The whole application in the test's process, so the game can be left and entered again
// through the host and what it leaves behind can be looked at.
class BouncyBallAppTest : public ::testing::Test {
 protected:
  dp::AppContext context;
  eng::Engine engine{Options()};

  static eng::Engine::Options Options() {
    eng::Engine::Options o;
    o.dataFolder = DP_SOURCE_DATA;
    return o;
  }
  void SetUp() override {
    engine.store().SetNumber("Game_AdsEnabled", 0);  // no start-up ad holds the game back
    dp::GameApp::Install(engine, {"BouncyBallGame", false, 2});
  }
  void Frames(int n, float frame = 1.f / 60) {
    for (int i = 0; i < n; ++i) engine.Frame(frame);
  }
  // Runs until play is on (the countdown takes under three seconds).
  bool UntilPlay() {
    for (int i = 0; i < 600 && !dp::GameMg::Instance().IsGameStart(); ++i) Frames(1);
    return dp::GameMg::Instance().IsGameStart();
  }
  static eng::Node* Game() {
    auto* host = dp::GameBoxMg::Instance();
    return host && host->IsBoxHaveGame() ? host->Box2DGo->child(0) : nullptr;
  }
};

TEST_F(BouncyBallAppTest, LeavingMidRallyLeavesNothingSubscribedAndTheNextGamePlays) {
  ASSERT_TRUE(UntilPlay());
  Frames(90);
  ASSERT_NE(Game(), nullptr);
  eng::Ref<GameController> controller = Game()->GetComponent<GameController>();
  ASSERT_TRUE(controller);
  EXPECT_TRUE(controller->ball->run);
  EXPECT_FALSE(dp::GameMg::Instance().GameStartAfter.Empty());

  dp::GameBoxMg::Instance()->ExitGame();
  Frames(2);
  EXPECT_EQ(Game(), nullptr);
  EXPECT_FALSE(controller);  // the controller went with the game
  EXPECT_TRUE(dp::GameMg::Instance().GameStartAfter.Empty());
  // A start notification now reaches nobody (a stale subscriber would run on freed memory).
  dp::GameMg::Instance().SetIsGameStart(true);
  dp::GameMg::Instance().SetIsGameStart(false);
  Frames(30);

  dp::GameBoxMg::Instance()->AddGame("BouncyBallGame");
  ASSERT_TRUE(UntilPlay());
  Frames(2);
  ASSERT_NE(Game(), nullptr);
  auto* again = Game()->GetComponent<GameController>();
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->Playing());
  EXPECT_TRUE(again->ball->run);
}

// The ball moves in the fixed steps (50 a second) but is drawn where it has got to by the
// frame's time: at 60 and at 30 frames a second it covers the same distance every frame,
// without the stall of a frame that has no step.
TEST_F(BouncyBallAppTest, TheDrawnBallCoversEvenDistancesAtSixtyAndThirtyFps) {
  ASSERT_TRUE(UntilPlay());
  Frames(1);
  auto* controller = Game()->GetComponent<GameController>();
  ASSERT_NE(controller, nullptr);
  Ball* ball = controller->ball.get();
  for (float frame : {1.f / 60, 1.f / 30}) {
    int checked = 0;
    for (int i = 0; i < 60; ++i) {
      const eng::Vec2 before = ball->ShownPosition(), dir = ball->CurrDir();
      Frames(1, frame);
      if (!ball->run || dir.x != ball->CurrDir().x || dir.y != ball->CurrDir().y) continue;  // a bounce or a goal
      const float step = eng::Vec2::Distance(before, ball->ShownPosition());
      EXPECT_NEAR(step, kTuning.ballVolecity * dir.Length() * frame, 0.5f) << "frame " << i << " of " << frame;
      ++checked;
    }
    EXPECT_GT(checked, 30);
  }
}

}  // namespace
}  // namespace BouncyBallGame
