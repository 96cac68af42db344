// The small pieces minigames build on: headings, the object pool, the trail, the tap ripple
// and timers bound to their owner, on a headless engine.
#include <gtest/gtest.h>

#include <cmath>

#include "context/PureSingleton.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "util/Heading.h"
#include "util/ObjectPool.h"
#include "util/TapRipple.h"
#include "util/Trail.h"
#include "util/timer/GameTimer.h"

namespace dp {
namespace {

class KitPieces : public ::testing::Test {
 protected:
  AppContext context;
  eng::Engine engine{eng::Engine::Options{}};
  KitPieces() { eng::Log::SetQuiet(true); }
  eng::Node* root() { return engine.scene().root(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(1.f / 60);
  }
};

TEST(Heading, UpIsZeroAndTurnsTakeTheShortArc) {
  struct Case {
    const char* what;
    float got, expected;
  };
  const Case cases[] = {
      {"straight up", HeadingOf({0, 1}), 0},
      {"left", HeadingOf({-1, 0}), 90},
      {"right", HeadingOf({1, 0}), -90},
      {"down", std::abs(HeadingOf({0, -1})), 180},
      {"delta across the seam", DeltaAngle(170, -170), 20},
      {"delta back across the seam", DeltaAngle(-170, 170), -20},
      {"delta of whole turns", DeltaAngle(10, 10 + 720), 0},
      {"delta half a turn", std::abs(DeltaAngle(0, 180)), 180},
      {"turn half way on the short arc", TurnToward(170, -170, 0.5f), 180},
      {"turn stays next to where it starts", TurnToward(720, 10, 1), 730},
      {"factor above one lands on it", TurnToward(0, 40, 3), 40},
      {"factor below zero stays", TurnToward(0, 40, -1), 0},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.got, c.expected, 1e-4f) << c.what;
  for (float deg : {0.f, 45.f, 90.f, -135.f, 180.f}) {
    EXPECT_NEAR(DeltaAngle(HeadingOf(HeadingForward(deg)), deg), 0, 1e-3f) << deg;
  }
  EXPECT_NEAR(HeadingForward(0).y, 1, 1e-6f);
}

TEST_F(KitPieces, PoolReusesHiddenObjectsAndForgetsDestroyedOnes) {
  eng::Node* game = eng::Node::Create("Game", root());
  int made = 0;
  ObjectPool<eng::Image> pool{game, [&](eng::Node* parent) {
                                ++made;
                                return eng::Node::Create("Ripple", parent)->AddComponent<eng::Image>();
                              }};
  eng::Image* a = pool.Take();
  eng::Image* b = pool.Take();
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  EXPECT_EQ(made, 2);
  pool.Give(a);
  EXPECT_FALSE(a->node()->activeSelf());
  EXPECT_EQ(pool.Take(), a);  // the hidden one comes back, shown
  EXPECT_TRUE(a->node()->activeSelf());
  b->node()->SetActive(false);  // an object that hides itself when done is free too
  EXPECT_EQ(pool.Take(), b);
  EXPECT_EQ(made, 2);
  EXPECT_EQ(pool.Live().size(), 2u);
  pool.GiveAll();
  EXPECT_TRUE(pool.Live().empty());
  EXPECT_EQ(pool.size(), 2);

  a->node()->Destroy();  // gone from the pool at once, though destroyed at the frame's end
  EXPECT_EQ(pool.size(), 1);
  Frames(1);
  pool.Take();
  EXPECT_EQ(pool.Take()->node()->parent(), game);
  EXPECT_EQ(made, 3);

  game->Destroy();  // the minigame goes, and its pooled objects with it
  Frames(1);
  EXPECT_EQ(pool.size(), 0);
  EXPECT_EQ(pool.Take(), nullptr);  // no parent to make new ones under
}

TEST_F(KitPieces, PoolOfNodes) {
  eng::Node* game = eng::Node::Create("Game", root());
  ObjectPool<eng::Node> pool{game, [](eng::Node* p) { return eng::Node::Create("Fish", p); }};
  eng::Node* a = pool.Take();
  pool.Give(a);
  EXPECT_EQ(pool.Take(), a);
  EXPECT_EQ(game->childCount(), 1);
}

TEST_F(KitPieces, TrailKeepsRecentPointsAndLetsGoWhenNothingIsLaid) {
  eng::Node* field = eng::Node::Create("Field", root());
  field->SetLocalPosition({100, 0});
  eng::Node* ball = eng::Node::Create("ball", field);
  auto* trail = eng::Node::Create("Trail", field)->AddComponent<Trail>();
  trail->target = ball;
  trail->maxPoints = 5;
  trail->minStep = 2;
  trail->breakDistance = 300;

  auto step = [&](eng::Vec2 to) {
    ball->SetLocalPosition(to);
    Frames(1);
  };
  for (int i = 1; i <= 8; ++i) step({10.f * i, 0});
  EXPECT_EQ(trail->pointCount(), 5);  // at most maxPoints
  EXPECT_EQ(trail->Points().front(), eng::Vec2(180, 0));  // newest first, in world space
  step({81, 0});  // a move below minStep lays nothing
  EXPECT_EQ(trail->pointCount(), 5);
  step({800, 0});  // a jump starts afresh
  EXPECT_EQ(trail->pointCount(), 1);
  step({810, 0});
  ball->SetActive(false);  // an untimed trail is cleared when its target hides
  Frames(1);
  EXPECT_EQ(trail->pointCount(), 0);

  // A timed trail follows its source and fades out once emission stops.
  auto* timed = eng::Node::Create("Timed", field)->AddComponent<Trail>();
  float x = 0;
  timed->source = [&]() -> std::optional<eng::Vec2> { return eng::Vec2{x += 10, 0}; };
  timed->seconds = 0.1f;
  Frames(30);
  EXPECT_GE(timed->pointCount(), 5);
  EXPECT_LE(timed->pointCount(), 8);
  timed->emitting = false;
  Frames(3);
  EXPECT_GT(timed->pointCount(), 0);
  Frames(10);
  EXPECT_EQ(timed->pointCount(), 0);
}

TEST_F(KitPieces, TapRippleGrowsFadesAndEnds) {
  struct Case {
    const char* what;
    TapRipple::Look look;
    float midScaleMin, midScaleMax, endAlpha;
  };
  const Case cases[] = {
      {"grows while fading in, then hides", {.time = 0.5f, .toAlpha = 0.8f}, 0.5f, 1.f, 0.8f},
      {"spreads from a third while fading out",
       {.time = 0.5f, .fromScale = 0.3f, .fromAlpha = 0.95f, .toAlpha = 0, .scaleEase = eng::Ease::OutCubic},
       0.8f, 1.f, 0},
      {"pops and goes away", {.time = 0.4f, .scaleEase = eng::Ease::OutBack, .hideAtEnd = false}, 0.9f, 1.2f, 1},
  };
  for (const Case& c : cases) {
    eng::Node* n = eng::Node::Create("Ripple", root());
    auto* img = n->AddComponent<eng::Image>();
    auto* ripple = n->AddComponent<TapRipple>();
    eng::Ref<eng::Node> handle = n;
    ripple->Play(c.look);
    EXPECT_FLOAT_EQ(n->localScale().x, c.look.fromScale) << c.what;
    EXPECT_FLOAT_EQ(img->color().a, c.look.fromAlpha) << c.what;
    Frames(int(c.look.time * 60 / 2));
    EXPECT_GE(n->localScale().x, c.midScaleMin) << c.what;
    EXPECT_LE(n->localScale().x, c.midScaleMax) << c.what;
    Frames(int(c.look.time * 60 / 2) + 2);
    if (c.look.hideAtEnd) {
      EXPECT_FALSE(n->activeSelf()) << c.what;
      EXPECT_FLOAT_EQ(img->color().a, c.look.toAlpha) << c.what;
      ripple->Play(c.look);  // played again from the start
      EXPECT_TRUE(n->activeSelf()) << c.what;
      EXPECT_FLOAT_EQ(n->localScale().x, c.look.fromScale) << c.what;
      n->Destroy();
      Frames(1);
    } else {
      EXPECT_FALSE(handle) << c.what;
    }
  }
}

TEST_F(KitPieces, TimersBoundToAComponentDieWithIt) {
  struct Probe : eng::Component {};
  struct Case {
    const char* what;
    bool destroyGame;  // else only the component
    bool sameFrame;    // removed in the frame the timer falls due, before the timers run
  };
  const Case cases[] = {
      {"the minigame is removed", true, false},
      {"the component alone is destroyed", false, false},
      {"removed in the frame it is due", true, true},
  };
  for (const Case& c : cases) {
    eng::Node* game = eng::Node::Create("Game", root());
    eng::Ref<eng::Node> gameLeft = game;
    auto* owner = eng::Node::Create("Bow", game)->AddComponent<Probe>();
    int runs = 0, plainRuns = 0;
    GameTimer::Do().Once(100, TimerHandler::Of(owner, "Shoot", [&] { ++runs; }));
    GameTimer::Do().FrameLoop(1, TimerHandler::Of(owner, "Aim", [&] { ++runs; }));
    GameTimer::Do().Once(100, TimerHandler::Of(&plainRuns, "Plain", [&] { ++plainRuns; }));
    if (!c.sameFrame) {
      if (c.destroyGame) game->Destroy();
      else owner->Destroy();
      Frames(1);
    } else {
      Frames(5);
      runs = 0;
      if (c.destroyGame) game->Destroy();
      else owner->Destroy();
    }
    Frames(12);
    EXPECT_EQ(runs, 0) << c.what;
    EXPECT_EQ(plainRuns, 1) << c.what;  // a timer on a plain target runs as before
    EXPECT_EQ(GameTimer::Do().PendingCount(), 0u) << c.what;
    if (gameLeft) gameLeft->Destroy();
    Frames(1);
  }

  // While the owner lives its timers run, and a delay of 0 runs at once.
  auto* owner = eng::Node::Create("Owner", root())->AddComponent<Probe>();
  int runs = 0;
  GameTimer::Do().Once(50, TimerHandler::Of(owner, "Later", [&] { ++runs; }));
  GameTimer::Do().Once(0, TimerHandler::Of(owner, "Now", [&] { ++runs; }));
  EXPECT_EQ(runs, 1);
  Frames(4);
  EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace dp
