/*
 * Steps a real engine in fixed frames of a sixtieth of a second and checks values, callback order
 * and the manager's count after a known number of frames. Tweens built in a test land in the
 * fixture engine's manager and move only when Frames or Seconds is called. Tests that look at a
 * value midway mostly set a linear ease, so the expected number is a plain fraction of the way.
 * The ease tests call Evaluate directly and need no engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace eng {
namespace {

constexpr float kFrame = 1.f / 60;

class TweenTest : public ::testing::Test {
 protected:
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(kFrame);
  }
  // Rounds to whole frames, so a product that falls just under an integer doesn't lose one: 0.25 s
  // gives 15.5, cut to 15 frames. The 60 has to match kFrame.
  void Seconds(float s) { Frames(int(s * 60 + 0.5f)); }
  Node* NewNode(const char* name = "n") { return Node::Create(name); }

  // Built anew for each test and destroyed after the test body's locals are gone. Tweens left
  // running hold references to those locals, which is why the manager's destructor drops them
  // without running callbacks.
  Engine engine{Engine::Options{}};
};

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
  // A new ease has to be added to this list by hand. The end value matters because the last step
  // applies Evaluate(ease, 1), and a tween lands on its target only if that is 1.
  for (Ease e : {Ease::Linear, Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::InQuad, Ease::OutQuad,
                 Ease::InOutQuad, Ease::InCubic, Ease::OutCubic, Ease::InBack, Ease::OutBack, Ease::OutBounce,
                 Ease::OutElastic}) {
    SCOPED_TRACE(int(e));
    EXPECT_FLOAT_EQ(Evaluate(e, 0), 0);
    EXPECT_FLOAT_EQ(Evaluate(e, 1), 1);
  }
}

TEST(EaseTest, CurvesHaveTheirShape) {
  EXPECT_EQ(kDefaultEase, Ease::OutQuad);
  // Going out, 1 - 0.5 * 0.5 = 0.75; going in, 0.5 * 0.5 = 0.25.
  EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(Evaluate(Ease::InQuad, 0.5f), 0.25f);
  EXPECT_NEAR(Evaluate(Ease::InOutSine, 0.5f), 0.5f, 1e-6);
  EXPECT_LT(Evaluate(Ease::InSine, 0.5f), 0.5f);
  EXPECT_GT(Evaluate(Ease::OutSine, 0.5f), 0.5f);
  EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.f);  // overshoots, then settles
  EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.f);
}

TEST_F(TweenTest, MoveReachesItsTargetAtItsDuration) {
  Node* n = NewNode();
  n->SetLocalPosition({10, 0});
  int completed = 0;
  tween::LocalMove(n, {110, 50}, 1.f)->SetEase(Ease::Linear).OnComplete([&] { ++completed; });
  // Half of the second: 10 + 100 * 0.5 = 60.
  Frames(30);
  EXPECT_NEAR(n->localPosition().x, 60, 0.01);
  // Frame 59 is one short of the end, so neither the end value nor the callback may show yet.
  Frames(29);
  EXPECT_LT(n->localPosition().x, 110);
  EXPECT_EQ(completed, 0);
  Frames(1);
  EXPECT_EQ(n->localPosition(), (Vec2{110, 50}));
  EXPECT_EQ(completed, 1);
  // Further frames prove that completion fires once and that the finished tween has left the
  // manager.
  Frames(5);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(engine.tweens().Count(), 0u);
}

TEST_F(TweenTest, StartIsReadWhenTheDelayEnds) {
  Node* n = NewNode();
  auto t = tween::LocalMove(n, {100, 0}, 1.f);
  t->SetEase(Ease::Linear).SetDelay(0.5f);
  Seconds(0.4f);
  EXPECT_EQ(n->localPosition(), (Vec2{0, 0}));
  n->SetLocalPosition({50, 0});  // someone else moved it while the tween waited
  // One second in, the tween is halfway: from 50 to 100 that is 75. Had the start been read at
  // creation, as 0, it would be 50.
  Seconds(0.6f);
  EXPECT_NEAR(n->localPosition().x, 75, 0.01);
  Seconds(0.5f);
  EXPECT_EQ(n->localPosition().x, 100);
  EXPECT_FLOAT_EQ(t->FullDuration(), 1.5f);
}

TEST_F(TweenTest, LoopTypes) {
  struct Case {
    LoopType type;
    int loops;
    std::vector<std::pair<float, float>> samples;  // seconds -> value
  };
  // Loops last one second and count from 0. At 1.25 s all types are 0.25 into loop 1: Restart
  // gives 0.25, while Yoyo runs odd loops backwards and gives 0.75. Incremental adds the loop
  // index, so 1.5 s gives 1 + 0.5. The last sample of a case is its full length, where Yoyo ends
  // at 0 after two loops and at 1 after three.
  const Case cases[] = {
      {LoopType::Restart, 2, {{0.5f, 0.5f}, {1.25f, 0.25f}, {2.f, 1.f}}},
      {LoopType::Yoyo, 2, {{0.5f, 0.5f}, {1.25f, 0.75f}, {2.f, 0.f}}},
      {LoopType::Yoyo, 3, {{1.5f, 0.5f}, {2.25f, 0.25f}, {3.f, 1.f}}},
      {LoopType::Incremental, 3, {{0.5f, 0.5f}, {1.5f, 1.5f}, {3.f, 3.f}}},
  };
  for (const Case& c : cases) {
    // The trace number holds both fields: 12 is Yoyo with 2 loops, 23 is Incremental with 3.
    SCOPED_TRACE(int(c.type) * 10 + c.loops);
    Node* n = NewNode();
    float value = -1;
    bool done = false;
    tween::FromTo(n, 0, 1, 1, [&](float v) { value = v; })
        ->SetEase(Ease::Linear)
        .SetLoops(c.loops, c.type)
        .OnComplete([&] { done = true; });
    float at = 0;
    for (auto [time, expected] : c.samples) {
      // Sample times count from the tween's start, so only the difference to the previous sample
      // is stepped.
      Seconds(time - at);
      at = time;
      EXPECT_NEAR(value, expected, 1e-3) << "at " << time;
    }
    EXPECT_TRUE(done);
    n->Destroy();
  }
}

TEST_F(TweenTest, EndlessLoopsRunUntilCompletedAtTheEndOfTheirLoop) {
  Node* n = NewNode();
  float value = 0;
  bool done = false;
  auto t = tween::FromTo(n, 0, 1, 1, [&](float v) { value = v; });
  t->SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { done = true; });
  EXPECT_EQ(t->FullDuration(), -1);
  // 10.5 s is the middle of loop 10, with no completion after any of the ten loops before it.
  Seconds(10.5f);
  EXPECT_FALSE(done);
  EXPECT_NEAR(value, 0.5f, 1e-3);
  t->Complete();  // loop 10 runs forwards, so it ends at 1
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(value, 1);
  // Auto-kill is on by default, so completing by hand also ends the tween.
  EXPECT_FALSE(t->IsActive());
}

TEST_F(TweenTest, SequencePlacesTweensCallbacksAndIntervalsInOrder) {
  Node* a = NewNode("a");
  std::vector<std::string> log;
  auto seq = tween::NewSequence(a);
  // The timeline: the move runs from 0 to 0.5 and the scale joins it from 0 to 0.25; the interval
  // lasts until 0.75, where the callback sits and the second move starts, ending at 1.25. The
  // callback at 0.1 is placed last but has to fire first, as time decides the order.
  seq->Append(tween::LocalMove(a, {100, 0}, 0.5f)->SetEase(Ease::Linear).OnComplete([&] { log.push_back("move"); }))
      .Join(tween::Scale(a, 2.f, 0.25f)->OnComplete([&] { log.push_back("scale"); }))
      .AppendInterval(0.25f)
      .AppendCallback([&] { log.push_back("call"); })
      .Append(tween::LocalMove(a, {100, 100}, 0.5f)->SetEase(Ease::Linear).OnComplete([&] { log.push_back("up"); }))
      .InsertCallback(0.1f, [&] { log.push_back("early"); });
  seq->OnComplete([&] { log.push_back("seq"); });
  EXPECT_FLOAT_EQ(seq->duration(), 1.25f);

  Seconds(0.25f);
  // Driven by the sequence alone: a child also stepped by the manager would be twice as far.
  EXPECT_NEAR(a->localPosition().x, 50, 0.01);
  EXPECT_EQ(a->localScale(), (Vec2{2, 2}));
  // Now at 0.75 s, exactly on the callback and the start of the second move.
  Seconds(0.5f);
  EXPECT_EQ(log, (std::vector<std::string>{"early", "scale", "move", "call"}));
  EXPECT_EQ(a->localPosition(), (Vec2{100, 0}));
  Seconds(0.25f);
  // The last move began where the first one ended.
  EXPECT_NEAR(a->localPosition().y, 50, 0.01);
  EXPECT_EQ(a->localPosition().x, 100);
  Seconds(0.25f);
  EXPECT_EQ(log, (std::vector<std::string>{"early", "scale", "move", "call", "up", "seq"}));
  EXPECT_EQ(engine.tweens().Count(), 0u);
}

TEST_F(TweenTest, LoopingSequenceRewindsItsChildrenAndRepeatsItsCallbacks) {
  Node* a = NewNode();
  int calls = 0;
  auto seq = tween::NewSequence(a);
  // The callback sits at the very end of the pass. Seek applies the end of the loop being left
  // before it enters the next, so the callback isn't skipped when a frame crosses the border.
  seq->Append(tween::LocalMove(a, {100, 0}, 1)->SetEase(Ease::Linear)).AppendCallback([&] { ++calls; });
  seq->SetLoops(2);
  Seconds(1.5f);
  EXPECT_EQ(calls, 1);
  // Half of the second pass. If the child read its start again instead of going back to 0, it
  // would stay at 100.
  EXPECT_NEAR(a->localPosition().x, 50, 0.01);
  Seconds(0.5f);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(a->localPosition().x, 100);
}

TEST_F(TweenTest, KillStopsWhereItIsOrCompletes) {
  Node* n = NewNode();
  std::vector<std::string> log;
  auto hook = [&](TweenRef t, std::string name) {
    // name is copied because these callbacks outlive the call to hook; log lives as long as the
    // test and is taken by reference.
    t->SetEase(Ease::Linear).OnComplete([&log, name] { log.push_back(name + " done"); }).OnKill([&log, name] {
      log.push_back(name + " killed");
    });
    return t;
  };
  auto stop = hook(tween::LocalMove(n, {100, 0}, 1), "stop");
  Seconds(0.5f);
  // A plain kill leaves the value where it is and runs OnKill but not OnComplete.
  stop->Kill();
  EXPECT_EQ(log, (std::vector<std::string>{"stop killed"}));
  EXPECT_NEAR(n->localPosition().x, 50, 0.01);

  auto finish = hook(tween::LocalMove(n, {0, 0}, 1), "finish");
  Seconds(0.5f);
  // Completing already kills the tween through auto-kill. Kill then sees that and doesn't mark it
  // again, so "finish killed" is logged once.
  finish->Kill(true);
  EXPECT_EQ(log, (std::vector<std::string>{"stop killed", "finish done", "finish killed"}));
  EXPECT_EQ(n->localPosition(), (Vec2{0, 0}));
  EXPECT_FALSE(finish->IsActive());

  tween::LocalMove(n, {1, 1}, 1);
  tween::Scale(n, 3.f, 1);
  tween::Rotate(NewNode("other"), 90, 1);
  // Two, because the rotation is bound to another node and the earlier tweens on n are no longer
  // active.
  EXPECT_EQ(tween::Kill(n, true), 2);
  EXPECT_EQ(n->localScale(), (Vec2{3, 3}));
  Frames(1);
  // What remains is the rotation of the other node.
  EXPECT_EQ(engine.tweens().Count(), 1u);
}

TEST_F(TweenTest, TweenIsDroppedWithItsNodeWithoutRunningCallbacks) {
  Node* n = NewNode();
  Node* child = Node::Create("child", n);
  bool called = false;
  tween::LocalMove(child, {100, 0}, 1)->OnComplete([&] { called = true; }).OnKill([&] { called = true; });
  tween::NewSequence(child)->AppendInterval(0.5f).AppendCallback([&] { called = true; });
  // A sequence bound to nothing runs on and skips its child on the dead node.
  bool unboundDone = false;
  auto unbound = tween::NewSequence();
  unbound->Append(tween::Scale(child, 2.f, 1)->OnComplete([&] { called = true; }));
  unbound->OnComplete([&] { unboundDone = true; });
  // Short of the sequence's callback at 0.5 s, so nothing has been called before the node goes.
  Seconds(0.25f);
  n->Destroy();
  Frames(1);  // the node goes at the end of this frame
  // Enough for the unbound one-second sequence to finish. Seek returns at once for its child with
  // the dead target, so that child's OnComplete doesn't run.
  Seconds(1);
  EXPECT_FALSE(called);
  EXPECT_TRUE(unboundDone);
  EXPECT_EQ(engine.tweens().Count(), 0u);
}

TEST_F(TweenTest, CallbacksMayAddAndKillTweensDuringTheUpdate) {
  Node* n = NewNode();
  Node* other = NewNode("other");
  TweenRef victim = tween::LocalMove(other, {100, 0}, 1);
  std::vector<std::string> log;
  // Runs inside the manager's update, so the kill only marks the victim and both new tweens wait
  // in the second list.
  tween::DelayedCall(n, 0.5f, [&] {
    log.push_back("first");
    victim->Kill();
    tween::DelayedCall(n, 0.5f, [&] { log.push_back("second"); });
    tween::LocalMove(n, {10, 0}, 0.25f)->SetEase(Ease::Linear);
  });
  Seconds(0.5f);
  EXPECT_EQ(log, (std::vector<std::string>{"first"}));
  EXPECT_FALSE(victim->IsActive());
  EXPECT_EQ(n->localPosition().x, 0);  // new tweens start with the next frame
  Seconds(0.25f);
  EXPECT_NEAR(n->localPosition().x, 10, 0.01);
  Seconds(0.25f);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
  // The victim moved until it was killed, so the check compares with where it stopped, not with 0.
  float stoppedAt = other->localPosition().x;
  Seconds(0.5f);
  EXPECT_EQ(other->localPosition().x, stoppedAt);
}

TEST_F(TweenTest, PauseHoldsAndRestartGoesBackBeforeTheDelay) {
  Node* n = NewNode();
  float value = 0;
  int completions = 0;
  auto t = tween::FromTo(n, 0, 1, 1, [&](float v) { value = v; });
  t->SetEase(Ease::Linear).SetDelay(0.5f).SetAutoKill(false).OnComplete([&] { ++completions; });
  // Half a second of delay, then half of the tween: 0.5.
  Seconds(1);
  t->Pause();
  Seconds(1);
  EXPECT_NEAR(value, 0.5f, 1e-3);
  EXPECT_FALSE(t->IsPlaying());
  t->Play();
  Seconds(0.5f);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(t->IsActive());  // kept for reuse
  EXPECT_FALSE(t->IsPlaying());

  t->Restart();
  // Restart applies the start value itself, with no frame in between.
  EXPECT_EQ(value, 0);
  // The delay is waited out again: 0.75 - 0.5 leaves 0.25.
  Seconds(0.75f);
  EXPECT_NEAR(value, 0.25f, 1e-3);
  Seconds(0.75f);
  EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, RestartFromItsOwnCompletionLoopsForever) {
  Node* n = NewNode();
  int completions = 0;
  TweenRef t = tween::FromTo(n, 0, 1, 0.5f, [](float) {});
  t->SetAutoKill(false).OnComplete([&] {
    ++completions;
    // Restart clears the completed flag, which Finish tests after the callback, and sets the
    // elapsed time to 0. Each pass therefore takes 30 frames, and 2 s hold four of them.
    t->Restart();
  });
  Seconds(2);
  EXPECT_EQ(completions, 4);
  EXPECT_TRUE(t->IsPlaying());
  t->Kill();  // drops the callback, and with it the callback's hold on the tween
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeStandsStill) {
  Node* n = NewNode();
  float scaled = 0, unscaled = 0;
  tween::FromTo(n, 0, 1, 1, [&](float v) { scaled = v; });
  tween::FromTo(n, 0, 1, 1, [&](float v) { unscaled = v; })->SetUnscaled(true);
  // The manager now gets a step of 0 for scaled tweens, while unscaled ones still get the full
  // frame.
  engine.time().SetTimeScale(0);
  Seconds(1);
  EXPECT_EQ(scaled, 0);
  EXPECT_EQ(unscaled, 1);
}

TEST_F(TweenTest, ShakeAndPunchReturnToWhereTheyBegan) {
  Node* n = NewNode();
  n->SetLocalPosition({200, 300});
  float farthest = 0;
  tween::ShakePosition(n, 0.5f, 5)->OnUpdate([&] {
    // OnUpdate runs after the new value is applied, so it sees this frame's position.
    farthest = std::max(farthest, Vec2::Distance(n->localPosition(), {200, 300}));
  });
  Seconds(0.5f);
  EXPECT_EQ(n->localPosition(), (Vec2{200, 300}));
  EXPECT_GT(farthest, 1.f);
  // The margin over the strength of 5 allows for float rounding.
  EXPECT_LE(farthest, 5.001f);

  float peak = 0;
  tween::PunchPosition(n, {10, 0}, 0.4f)->OnUpdate([&] { peak = std::max(peak, n->localPosition().x - 200); });
  tween::PunchScale(n, {0.2f, 0.2f}, 0.4f);
  Seconds(0.4f);
  // The peak is sampled once per frame and may fall between two frames, hence the wide tolerance.
  EXPECT_NEAR(peak, 10, 0.5);
  EXPECT_EQ(n->localPosition(), (Vec2{200, 300}));
  EXPECT_EQ(n->localScale(), (Vec2{1, 1}));
}

TEST_F(TweenTest, ValueBuildersSetTheirProperty) {
  Node* n = NewNode();
  n->SetAnchoredPosition({5, 7});
  Color c = Color::White();
  tween::AnchorMoveX(n, 50, 0.5f);
  tween::AnchorMoveY(n, -20, 0.5f);
  tween::Rotate(n, 90, 0.5f);
  // The node only lends its lifetime here; the animated color is a local variable.
  tween::ColorTo(n, [&] { return c; }, [&](Color v) { c = v; }, Color::Clear(), 0.5f);
  // The delay lets the anchor moves finish first, as they write the same node's position.
  tween::Move(n, {400, 400}, 0.5f)->SetDelay(0.5f);
  Seconds(1);
  EXPECT_EQ(n->rotation(), 90);
  EXPECT_EQ(c, Color::Clear());
  EXPECT_NEAR(n->position().x, 400, 1e-3);
  EXPECT_NEAR(n->position().y, 400, 1e-3);
  n->SetPosition({0, 0});
  tween::AnchorMove(n, {50, -20}, 0.5f);
  Seconds(0.5f);
  EXPECT_EQ(n->anchoredPosition(), (Vec2{50, -20}));
}

TEST_F(TweenTest, MissingNodeGivesADeadTween) {
  auto t = tween::Scale(nullptr, 2.f, 1);
  ASSERT_TRUE(t);
  // Chaining on the dead tween must work, since callers don't check for a missing node.
  t->OnComplete([] {});
  EXPECT_FALSE(t->IsActive());
  EXPECT_EQ(engine.tweens().Count(), 0u);
}

}  // namespace
}  // namespace eng
