/*
 * Checks how TweenAni plays its front and back halves: their order, the completion and loop
 * signals, who may start a run, and what disabling does. The fixture puts a RectMoveTweener beside
 * the TweenAni on one node, so progress can be read from the node's position while counters record
 * the signals. Time moves only through Run, in frames of a sixtieth of a second. A last test
 * checks AlphaTweener's remapping by itself.
 */
#include <gtest/gtest.h>

#include "context/PureSingleton.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "util/tween/AlphaTweener.h"
#include "util/tween/RectMoveTweener.h"
#include "util/tween/TweenAni.h"

namespace FrameWork {
namespace {

class TweenAniTest : public ::testing::Test {
 protected:
  // Declared before the engine, so it is constructed first and destroyed last.
  dp::AppContext context;
  eng::Engine engine{eng::Engine::Options{}};

  // Builds an animation with two linear halves of 0.5 s each that moves x between 0 and 100.
  TweenAni* Make(TweenAni::RunType type, TweenAni::RunTimeFunc func = TweenAni::RunTimeFunc::Script) {
    eng::Node* n = eng::Node::Create("Ani");
    mover = n->AddComponent<RectMoveTweener>();
    mover->Set({0, 0}, {100, 0});
    auto* ani = n->AddComponent<TweenAni>();
    ani->runType = type;
    ani->runTimeFunc = func;
    ani->frontDuration = ani->backDuration = 0.5f;
    ani->frontEase = ani->backEase = eng::Ease::Linear;
    ani->onCompoleted.Add([this] { ++completed; });
    ani->oneLoopCompoleted.Add([this] { ++loops; });
    return ani;
  }
  void Run(float seconds) {
    // Adding 0.5 rounds to the nearest frame count: 0.55 s gives 33 frames, even if the product
    // comes out slightly under 33.
    for (int i = 0; i < int(seconds * 60 + 0.5f); ++i) engine.Frame(1.f / 60);
  }
  RectMoveTweener* mover = nullptr;
  int completed = 0, loops = 0;
};

TEST_F(TweenAniTest, OnceBegunBackRunsBothHalvesThenCompletesOnce) {
  auto* ani = Make(TweenAni::RunType::Once);
  ani->Play(TweenAni::RunDir::Back);
  Run(0.3f);
  // After 0.3 s the back half is at about 0.6, which puts x near 40.
  EXPECT_LT(mover->node()->anchoredPosition().x, 100);  // going from the end state back
  Run(1.0f);
  EXPECT_EQ(completed, 1);
  EXPECT_NEAR(mover->node()->anchoredPosition().x, 100, 0.01);  // the front half came last
  Run(1.0f);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenAniTest, LoopReportsAfterEachPairOfHalves) {
  auto* ani = Make(TweenAni::RunType::Loop);
  ani->Play();
  Run(0.55f);
  // A pair of halves takes 1 s. The checks fall at about 0.55, 1.05 and 2.05 s, so they see 0, 1
  // and 2 loops.
  EXPECT_EQ(loops, 0);
  Run(0.5f);
  EXPECT_EQ(loops, 1);
  Run(1.0f);
  EXPECT_EQ(loops, 2);
  EXPECT_TRUE(ani->Playing());
}

TEST_F(TweenAniTest, PlayFromCodeNeedsScriptOrPermission) {
  auto* ani = Make(TweenAni::RunType::SingleOnce, TweenAni::RunTimeFunc::None);
  ani->Play();
  Run(1);
  // With RunTimeFunc::None the call to Play is ignored until CanScriptPlay is set.
  EXPECT_EQ(completed, 0);
  ani->CanScriptPlay = true;
  ani->Play();
  Run(1);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenAniTest, DurationIsReadWhenTheTweenIsBuilt) {
  auto* ani = Make(TweenAni::RunType::SingleOnce);
  ani->Play();
  Run(0.6f);
  ani->frontDuration = 5;
  ani->Play();
  Run(0.6f);
  // The second run also ends within 0.6 s, so it still used the 0.5 s of the tween built by the
  // first Play, not the new 5 s.
  EXPECT_EQ(completed, 2);
}

TEST_F(TweenAniTest, DisabledRunFiresOncePerEnableUnlessStopping) {
  auto* ani = Make(TweenAni::RunType::SingleOnce, TweenAni::RunTimeFunc::WhenDisabled);
  ani->SetEnabled(false);
  // Already disabled, so this second call must not start another run.
  ani->SetEnabled(false);
  Run(1);
  EXPECT_EQ(completed, 1);
  ani->SetEnabled(true);
  ani->StopOnDisable = true;
  ani->SetEnabled(false);
  Run(1);
  EXPECT_EQ(completed, 1);
}

TEST(AlphaTweenerTest, ApplyPointHoldsTheStartAlpha) {
  struct Case { float p, applyAt, expected; };
  // With an apply point of 0.5, progress 0.75 gives (0.75 - 0.5) / (1 - 0.5) = 0.5. An apply point
  // of 0 leaves progress unchanged.
  const Case cases[] = {{0.25f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.75f, 0.5f, 0.5f}, {1, 0.5f, 1}, {0.3f, 0, 0.3f}};
  for (auto& c : cases) EXPECT_FLOAT_EQ(AlphaTweener::Remap(c.p, c.applyAt), c.expected) << c.p;
}

}  // namespace
}  // namespace FrameWork
