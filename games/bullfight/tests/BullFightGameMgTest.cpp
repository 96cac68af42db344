#include <gtest/gtest.h>

#include <cmath>

#include "core/GameMg.h"
#include "context/PureSingleton.h"
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"
#include "games/bullfight/BullFightGameMg.h"
#include "games/bullfight/BullfightTemplate.h"

namespace BullFightGame {
namespace {

// The minigame on its own, without the host: the play flag is switched by hand.
class BullFightTest : public ::testing::Test {
 protected:
  dp::AppContext context;
  eng::Engine engine{eng::Engine::Options{}};
  BullFightGameMg* mg = nullptr;
  int nextFinger = 1;

  void SetUp() override {
    dp::GameMg::Instance().PkType = dp::EPKType::User;
    RegisterBullfight(engine.resources());
    eng::Node* root = engine.resources().Instantiate("GamePrefabs/BullfightGame");
    ASSERT_NE(root, nullptr);
    mg = root->GetComponent<BullFightGameMg>();
    ASSERT_NE(mg, nullptr);
    Frames(1);
    dp::GameMg::Instance().SetIsGameStart(true);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(1.f / 60);
  }
  void Tap(eng::Vec2 at) {
    const int id = nextFinger++;
    engine.input().QueueTouch(id, eng::TouchPhase::Began, at);
    Frames(1);
    engine.input().QueueTouch(id, eng::TouchPhase::Ended, at);
    Frames(1);
  }
  std::string RedState() const { return mg->RedAnimator->current(); }
  float Rope() const { return mg->GameBoxRt->anchoredPosition().y; }
};

TEST_F(BullFightTest, PushingBullGoesBackToIdleHalfASecondAfterItsLastTap) {
  EXPECT_EQ(RedState(), "cattle01");
  Tap({500, 300});
  EXPECT_EQ(RedState(), "cattle");
  EXPECT_EQ(mg->BlueAnimator->current(), "bull01");
  EXPECT_FLOAT_EQ(Rope(), 15);
  Frames(26);  // 28 frames since the tap: still under half a second
  EXPECT_EQ(RedState(), "cattle");
  Frames(4);
  EXPECT_EQ(RedState(), "cattle01");
}

TEST_F(BullFightTest, FingerHeldFromTheCountdownIsNoNewPress) {
  dp::GameMg::Instance().SetIsGameStart(false);
  engine.input().QueueTouch(99, eng::TouchPhase::Began, {500, 300});
  Frames(2);
  dp::GameMg::Instance().SetIsGameStart(true);
  Frames(2);
  EXPECT_FLOAT_EQ(Rope(), 0);
  // A finger that lands and lifts within one frame still counts, once.
  engine.input().QueueTouch(100, eng::TouchPhase::Began, {500, 2000});
  engine.input().QueueTouch(100, eng::TouchPhase::Ended, {500, 2000});
  Frames(2);
  EXPECT_FLOAT_EQ(Rope(), -15);
}

TEST_F(BullFightTest, BoutEndsOnceWhenManyPressesLandInOneFrame) {
  for (int i = 0; i < 26; ++i) Tap({500, 300});
  EXPECT_FLOAT_EQ(Rope(), 390);
  for (int id = 200; id < 204; ++id) engine.input().QueueTouch(id, eng::TouchPhase::Began, {500, 300});
  Frames(1);
  EXPECT_EQ(mg->GardeVal, 1);
  EXPECT_EQ(mg->GameIndex, 1);
  EXPECT_FLOAT_EQ(Rope(), 0);
}

// The computer presses before the frame's taps are read: when its press decides the bout, a
// red press of the same frame must not move the pair of the next bout.
TEST_F(BullFightTest, PressInTheFrameTheComputerWinsCountsForNoBout) {
  mg->IsAi = true;
  mg->GameBoxRt->SetAnchoredPosition({0, -390});
  mg->beAiClickTime = mg->aiClickTime;
  engine.input().QueueTouch(300, eng::TouchPhase::Began, {500, 300});
  Frames(1);
  EXPECT_EQ(mg->GardeEnemyVal, 1);
  EXPECT_EQ(mg->GardeVal, 0);
  EXPECT_FLOAT_EQ(Rope(), 0);
}

// Slow frames put the computer behind by at most one interval: once frames are quick again it
// taps at its own rate, not every frame until it has made up the lost time.
TEST_F(BullFightTest, ComputerCatchesUpAtMostOneTapAfterSlowFrames) {
  mg->IsAi = true;
  mg->aiClickTime = kTuning.aiClickTimes[2];
  for (int i = 0; i < 6; ++i) engine.Frame(eng::Time::kMaxFrameDelta);
  const float before = Rope();
  Frames(30);
  const int taps = int(std::lround((before - Rope()) / kTuning.distMove));
  EXPECT_LE(taps, int(0.5f / mg->aiClickTime) + 1);
  EXPECT_GE(taps, int(0.5f / mg->aiClickTime));
}

}  // namespace
}  // namespace BullFightGame
