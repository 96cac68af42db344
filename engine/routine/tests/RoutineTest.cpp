/*
 * Runs small components on a real engine and checks when their routines advance, pause and end.
 * The components count or record what their coroutine bodies do; the tests advance the engine in
 * fixed frames of 1/60 s and compare. A routine runs up to its first wait as soon as it is
 * started, and the expected tick counts and step lists include that work.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace eng {
namespace {

constexpr float kFrame = 1.f / 60;

/// Counts the frames its routine lives through; the routine never ends by itself.
class Ticker : public Component {
 public:
  int ticks = 0;
  RoutineHandle handle;
  void Begin() { handle = StartRoutine(Loop(this)); }

 private:
  static Routine Loop(Ticker* self) {
    for (;;) {
      // Counted before the wait, so Begin alone already gives one tick.
      ++self->ticks;
      co_await NextFrame();
    }
  }
};

class RoutineTest : public ::testing::Test {
 protected:
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(kFrame);
  }
  Ticker* NewTicker() {
    auto* t = Node::Create("Ticker")->AddComponent<Ticker>();
    t->Begin();
    return t;
  }
  // Each test gets a fresh engine, so frame numbers begin again from 0.
  Engine engine{Engine::Options{}};
};

// Each way of switching the owner off stops its routines for good: switching it on again does
// not bring them back.
TEST_F(RoutineTest, RoutinesStopWhenTheirOwnerIsSwitchedOff) {
  struct Case {
    const char* name;
    std::function<void(Ticker*)> off, on;
  } cases[] = {
      {"disable the component", [](Ticker* t) { t->SetEnabled(false); }, [](Ticker* t) { t->SetEnabled(true); }},
      {"deactivate the node", [](Ticker* t) { t->node()->SetActive(false); },
       [](Ticker* t) { t->node()->SetActive(true); }},
      {"deactivate the parent",
       [](Ticker* t) {
         // The new parent is active, so the move itself stops nothing; only switching it off does.
         Node* parent = Node::Create("Parent");
         t->node()->SetParent(parent);
         parent->SetActive(false);
       },
       [](Ticker* t) { t->node()->parent()->SetActive(true); }},
      {"stop all", [](Ticker* t) { t->StopAllRoutines(); }, [](Ticker*) {}},
      {"stop the handle", [](Ticker* t) { t->StopRoutine(t->handle); }, [](Ticker*) {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Ticker* t = NewTicker();
    Frames(3);
    ASSERT_EQ(t->ticks, 4);  // the first step runs at once
    c.off(t);
    EXPECT_FALSE(t->handle.Running());
    Frames(3);
    c.on(t);
    Frames(3);
    EXPECT_EQ(t->ticks, 4);
  }
}

TEST_F(RoutineTest, DestroyingTheOwnerOrItsNodeStopsItsRoutines) {
  Ticker* a = NewTicker();
  Ticker* b = NewTicker();
  // A Ref reads as empty once its object is gone, so it can be tested when the raw pointers no
  // longer can.
  Ref<Ticker> refA(a), refB(b);
  Frames(2);
  a->Destroy();
  b->node()->Destroy();
  Frames(3);
  EXPECT_FALSE(refA);
  EXPECT_FALSE(refB);
  EXPECT_EQ(engine.routines().Count(), 0u);
}

TEST_F(RoutineTest, AnInactiveOwnerCannotStartARoutine) {
  auto* t = Node::Create("Ticker")->AddComponent<Ticker>();
  t->SetEnabled(false);
  // StartRoutine returns an empty handle and drops the coroutine unrun, so not even the first tick
  // happens.
  t->Begin();
  EXPECT_FALSE(t->handle.Running());
  Frames(2);
  EXPECT_EQ(t->ticks, 0);
}

/// Records the game time at which each of its waits ended.
class Waiter : public Component {
 public:
  // Holds unscaled times for both kinds of wait, so 1 s of game time at half speed is recorded
  // near 2.0.
  std::vector<double> woke;
  static Routine Scaled(Waiter* self, float s) {
    co_await WaitSeconds{s};
    self->woke.push_back(Engine::Get().time().unscaledTime());
  }
  static Routine Real(Waiter* self, float s) {
    co_await WaitRealSeconds(s);
    self->woke.push_back(Engine::Get().time().unscaledTime());
  }
};

TEST_F(RoutineTest, SecondsWaitGameTimeUnlessTheyAskForRealTime) {
  auto* scaled = Node::Create("Scaled")->AddComponent<Waiter>();
  auto* real = Node::Create("Real")->AddComponent<Waiter>();
  engine.time().SetTimeScale(0.5f);
  scaled->StartRoutine(Waiter::Scaled(scaled, 1));
  real->StartRoutine(Waiter::Real(real, 1));
  Frames(70);  // 1.17 s of real time, 0.58 s of game time
  ASSERT_EQ(real->woke.size(), 1u);
  // A wait ends on a frame boundary, so it may be up to one frame late.
  EXPECT_NEAR(real->woke[0], 1.0, kFrame + 1e-6);
  EXPECT_TRUE(scaled->woke.empty());
  // Now 130 frames have passed: about 2.17 s of real time and 1.08 s of game time, enough for the
  // 1 s game-time wait.
  Frames(60);
  ASSERT_EQ(scaled->woke.size(), 1u);
  EXPECT_NEAR(scaled->woke[0], 2.0, kFrame + 1e-6);

  // A paused game (time scale 0) holds game-time waits and lets real-time waits run.
  engine.time().SetTimeScale(0);
  scaled->StartRoutine(Waiter::Scaled(scaled, 0.1f));
  real->StartRoutine(Waiter::Real(real, 0.1f));
  // Half a real second passes while game time stands still, so only the 0.1 s real-time wait can
  // end.
  Frames(30);
  EXPECT_EQ(scaled->woke.size(), 1u);
  EXPECT_EQ(real->woke.size(), 2u);
}

// Counts how often its wait condition is evaluated and notes the frame on which the wait ended, or
// -1 until then.
class Gate : public Component {
 public:
  bool open = false;
  int passedOnFrame = -1;
  int checks = 0;
  static Routine Pass(Gate* self) {
    WaitUntil opened([self] {
      ++self->checks;
      return self->open;
    });
    co_await opened;
    self->passedOnFrame = int(Engine::Get().time().frameCount());
  }
};

TEST_F(RoutineTest, WaitUntilChecksOncePerFrameAndResumesOnTheFrameItHolds) {
  auto* g = Node::Create("Gate")->AddComponent<Gate>();
  g->open = true;  // already true: still waits for the next frame, as every wait does
  g->StartRoutine(Gate::Pass(g));
  EXPECT_EQ(g->passedOnFrame, -1);
  engine.Frame(kFrame);
  EXPECT_EQ(g->passedOnFrame, 1);

  auto* h = Node::Create("Gate")->AddComponent<Gate>();
  h->StartRoutine(Gate::Pass(h));
  // Starting on frame 1 makes no check; frames 2 to 6 make five, and frame 7 makes the sixth and
  // passes.
  Frames(5);
  EXPECT_EQ(h->checks, 5);
  h->open = true;
  Frames(3);
  EXPECT_EQ(h->passedOnFrame, 7);
  EXPECT_EQ(h->checks, 6);
}

/// A parent routine that runs two children one after the other.
class Family : public Component {
 public:
  std::vector<const char*> steps;
  static Routine Child(Family* self, const char* name, int frames) {
    self->steps.push_back(name);
    co_await WaitFrames{frames};
    self->steps.push_back("child done");
  }
  static Routine Parent(Family* self) {
    self->steps.push_back("parent");
    co_await Child(self, "first", 3);
    co_await Child(self, "second", 2);
    self->steps.push_back("parent done");
  }
};

TEST_F(RoutineTest, AParentResumesOnlyAfterItsChildHasFinished) {
  auto* f = Node::Create("Family")->AddComponent<Family>();
  auto handle = f->StartRoutine(Family::Parent(f));
  // The first child ends on frame 3, the parent starts the second on 4, that one ends on 6 and the
  // parent ends on 7.
  Frames(12);
  EXPECT_EQ(f->steps, (std::vector<const char*>{"parent", "first", "child done", "second", "child done", "parent done"}));
  EXPECT_FALSE(handle.Running());
}

TEST_F(RoutineTest, ChildRoutinesStopWithTheirParentsOwner) {
  auto* f = Node::Create("Family")->AddComponent<Family>();
  f->StartRoutine(Family::Parent(f));
  Frames(1);
  // The child was started with the same owner as its parent, so disabling that component stops
  // both before the child's wait ends on frame 3.
  f->SetEnabled(false);
  Frames(10);
  EXPECT_EQ(f->steps, (std::vector<const char*>{"parent", "first"}));
  EXPECT_EQ(engine.routines().Count(), 0u);
}

}  // namespace
}  // namespace eng
