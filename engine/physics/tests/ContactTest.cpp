/*
 * Runs small scenes step by step and compares what ContactLog components heard with where the
 * bodies ended up. Log counts are totals since the log was added, so later checks in a test build
 * on earlier ones. Expected heights follow from the shapes: a ball of radius 50 on a floor whose
 * top is at 550 rests with its centre at 600. The step counts assume steps of 0.02 s, in which a
 * ball falls about 98 units in 22 steps.
 */
#include "engine/physics/tests/PhysicsFixture.h"

namespace eng::test {
namespace {

TEST_F(PhysicsTest, BounceDeliversEnterAndExitToBothWithNormalsTowardsEach) {
  // The ball's shape sits on a child: the Rigidbody's node hears the contact too.
  Node* ball = Node::Create("ball");
  ball->SetPosition({500, 900});
  ball->AddComponent<Rigidbody>();
  Node* shape = Node::Create("ballShape", ball);
  shape->AddComponent<CircleCollider>(50)->bounciness = 0.8f;
  Node* floor = Box("floor", {500, 500}, {1000, 100});
  auto* ballLog = ball->AddComponent<ContactLog>();
  auto* shapeLog = shape->AddComponent<ContactLog>();
  auto* floorLog = floor->AddComponent<ContactLog>();

  // Stops at the first exit, because a further bounce would add a second enter and break the
  // counts below. The limit of 100 steps ends the loop if no exit comes.
  for (int i = 0; i < 100 && floorLog->Count("exit") == 0; ++i) Steps(1);

  for (ContactLog* log : {ballLog, shapeLog}) {
    ASSERT_EQ(log->Count("enter"), 1);
    EXPECT_EQ(log->First("enter")->other, "floor");
    EXPECT_NEAR(log->First("enter")->normal.y, 1, 1e-4f);  // from the floor up towards the ball
    EXPECT_EQ(log->Count("exit"), 1);
  }
  ASSERT_EQ(floorLog->Count("enter"), 1);
  // The floor is told of the node that carries the collider, not the parent that carries the
  // Rigidbody.
  EXPECT_EQ(floorLog->First("enter")->other, "ballShape");
  EXPECT_NEAR(floorLog->First("enter")->normal.y, -1, 1e-4f);
  EXPECT_EQ(floorLog->Count("exit"), 1);
  EXPECT_GT(ball->GetComponent<Rigidbody>()->velocity().y, 0);  // on its way up again
}

TEST_F(PhysicsTest, RestingContactStaysEachStepAndDisabledHooksHearNothing) {
  Node* ball = Ball("ball", {500, 700});
  Node* floor = Box("floor", {500, 500}, {1000, 100});
  auto* log = ball->AddComponent<ContactLog>();
  auto* deaf = floor->AddComponent<ContactLog>();
  deaf->SetEnabled(false);
  Steps(100);
  EXPECT_EQ(log->Count("enter"), 1);
  // The ball has 100 units to fall and lands after about 23 steps, which leaves well over 50 for
  // stays.
  EXPECT_GT(log->Count("stay"), 50);
  EXPECT_EQ(log->Count("exit"), 0);
  EXPECT_TRUE(deaf->entries.empty());
  EXPECT_NEAR(ball->position().y, 600, 1);
}

TEST_F(PhysicsTest, TriggerReportsEnterStayExitAndTurnsSolid) {
  Node* zone = Box("zone", {500, 1000}, {1000, 200});
  auto* zoneCol = zone->GetComponent<BoxCollider>();
  zoneCol->SetTrigger(true);
  auto* zoneLog = zone->AddComponent<ContactLog>();
  // The zone spans 900 to 1100, so with a radius of 20 the ball overlaps it while its centre is
  // between 1120 and 880.
  Node* ball = Ball("ball", {500, 1300}, 20);
  auto* ballLog = ball->AddComponent<ContactLog>();

  Steps(80);  // falls right through
  EXPECT_LT(ball->position().y, 800);
  for (ContactLog* log : {zoneLog, ballLog}) {
    EXPECT_EQ(log->Count("trigger_enter"), 1);
    EXPECT_GT(log->Count("trigger_stay"), 0);
    EXPECT_EQ(log->Count("trigger_exit"), 1);
    EXPECT_EQ(log->Count("enter"), 0);
  }
  EXPECT_EQ(zoneLog->First("trigger_enter")->other, "ball");

  // Solid now: the next ball lands on it.
  zoneCol->SetTrigger(false);
  Node* second = Ball("second", {500, 1300}, 20);
  Steps(100);
  // The zone's top at 1100 plus the radius of 20.
  EXPECT_NEAR(second->position().y, 1120, 1);
  EXPECT_EQ(zoneLog->Count("enter"), 1);
  EXPECT_EQ(zoneLog->First("enter")->other, "second");

  // Switching while something sits inside ends the one kind and begins the other.
  ball->SetPosition({500, 1000});
  auto* ballRb = ball->GetComponent<Rigidbody>();
  ballRb->SetGravityScale(0);
  // The ball has been falling for 180 steps and moves about 70 units in each by now. Without this
  // reset it would be out of the zone again within the two steps below.
  ballRb->SetVelocity({});
  // Set before stepping, so that the ball never meets the zone as a solid and logs an enter too
  // early.
  zoneCol->SetTrigger(true);
  Steps(2);
  // The first of the two came from the fall through the zone.
  EXPECT_EQ(ballLog->Count("trigger_enter"), 2);
  zoneCol->SetTrigger(false);
  Steps(1);
  EXPECT_EQ(ballLog->Count("trigger_exit"), 2);
  EXPECT_EQ(ballLog->Count("enter"), 1);
}

TEST_F(PhysicsTest, KinematicBodyMeetsStaticTriggersToo) {
  Node* zone = Box("zone", {500, 1000}, {200, 200});
  zone->GetComponent<BoxCollider>()->SetTrigger(true);
  auto* zoneLog = zone->AddComponent<ContactLog>();
  // The mover covers 20 units a step, so 40 steps take it from 1300 to 500, through the zone and
  // then past the wall, which spans 575 to 625.
  Node* wall = Box("wall", {500, 600}, {200, 50});  // solid: a kinematic body passes through
  auto* wallLog = wall->AddComponent<ContactLog>();
  Node* mover = Node::Create("mover");
  mover->SetPosition({500, 1300});
  mover->AddComponent<Rigidbody>(BodyType::Kinematic)->SetVelocity({0, -1000});
  mover->AddComponent<CircleCollider>(20);
  auto* moverLog = mover->AddComponent<ContactLog>();
  Steps(40);
  for (ContactLog* log : {zoneLog, moverLog}) {
    EXPECT_EQ(log->Count("trigger_enter"), 1);
    EXPECT_GT(log->Count("trigger_stay"), 0);
    EXPECT_EQ(log->Count("trigger_exit"), 1);
  }
  EXPECT_EQ(zoneLog->First("trigger_enter")->other, "mover");
  EXPECT_TRUE(wallLog->entries.empty());
  // Box2D makes no contact between a kinematic and a static body; the world's own scan looks for
  // triggers only, so the solid wall stays silent for both.
  EXPECT_EQ(moverLog->Count("enter"), 0);
}

TEST_F(PhysicsTest, LayerTableStopsCollisionsAndRefiltersExistingOnes) {
  int balls = physics().Layer("Balls"), walls = physics().Layer("Walls");
  // Asking for a known name returns the same number instead of taking a new one.
  EXPECT_EQ(physics().Layer("Balls"), balls);
  EXPECT_EQ(physics().LayerName(walls), "Walls");
  Node* wall = Box("wall", {500, 500}, {1000, 100});
  wall->SetLayer(walls);
  Node* ball = Ball("ball", {500, 700});
  ball->SetLayer(balls);
  Steps(60);
  EXPECT_NEAR(ball->position().y, 600, 1);  // resting on the wall

  physics().SetLayersCollide(balls, walls, false);
  // Asked with the layers swapped: a rule holds in both directions.
  EXPECT_FALSE(physics().LayersCollide(walls, balls));
  Steps(30);
  // Thirty steps of free fall are about 182 units, from 600 down to about 418.
  EXPECT_LT(ball->position().y, 450);  // fell through

  // A node moved to another layer is filtered again at once.
  Node* other = Ball("other", {500, 700});
  other->SetLayer(balls);
  Steps(25);  // sinking into the wall
  // About 128 units down from 700, the centre is near 572, some 28 units deeper than resting
  // height but still above the wall's middle. Once the layers collide, the way out is therefore
  // upwards.
  ASSERT_LT(other->position().y, 580);
  other->SetLayer(0);
  Steps(60);
  EXPECT_NEAR(other->position().y, 600, 1);

  // Clears the names as well as the rules, so the old number has an empty name.
  physics().ResetSettings();
  EXPECT_TRUE(physics().LayersCollide(balls, walls));
  EXPECT_EQ(physics().LayerName(balls), "");
}

TEST_F(PhysicsTest, ResizingAColliderRebuildsItWithoutEndingTheContact) {
  Node* floor = Box("floor", {500, 500}, {1000, 100});
  auto* box = floor->GetComponent<BoxCollider>();
  Node* ball = Ball("ball", {500, 700});
  auto* log = ball->AddComponent<ContactLog>();
  Steps(60);
  ASSERT_NEAR(ball->position().y, 600, 1);

  box->SetSize({1000, 300});  // top now at 650
  // The new top is 50 units above the ball's centre, so the solver has to push the ball out, not
  // just hold it.
  Steps(30);
  EXPECT_NEAR(ball->position().y, 700, 1);
  ball->GetComponent<CircleCollider>()->SetRadius(100);
  Steps(30);
  EXPECT_NEAR(ball->position().y, 750, 1);
  box->SetOffset({0, 100});
  Steps(30);
  // The offset lifts the top from 650 to 750, and the radius is now 100.
  EXPECT_NEAR(ball->position().y, 850, 1);
  // One enter across three rebuilds: replacing a fixture must not look like parting and touching
  // again.
  EXPECT_EQ(log->Count("enter"), 1);
  EXPECT_EQ(log->Count("exit"), 0);

  // The node's world scale counts too.
  floor->SetLocalScale({1, 2});
  Steps(40);
  // Size 300 and offset 100 put the top 250 above the node; scaled by 2 that is 500, so the ball
  // rests at 500 + 500 + 100 = 1100.
  EXPECT_NEAR(ball->position().y, 500 + 2 * 250 + 100, 1);
}

/// Destroys or switches off what it touches, from inside the hook.
class Breaker : public Component {
 public:
  enum class Mode { DestroyOther, DestroySelf, DisableOther } mode;
  explicit Breaker(Mode m) : mode(m) {}
  void OnCollisionEnter(const Collision& c) override {
    if (mode == Mode::DestroyOther) c.other->Destroy();
    if (mode == Mode::DestroySelf) node()->Destroy();
    if (mode == Mode::DisableOther) c.other->SetActive(false);
  }
};

TEST_F(PhysicsTest, DestroyingOrDisablingDuringAContactHookIsSafe) {
  using Mode = Breaker::Mode;
  for (Mode mode : {Mode::DestroyOther, Mode::DestroySelf, Mode::DisableOther}) {
    // Refs rather than raw pointers, because they test false once their object is destroyed, which
    // is checked below.
    Ref<Node> floor = Box("floor", {500, 500}, {1000, 100});
    Ref<ContactLog> floorLog = floor->AddComponent<ContactLog>();
    Ref<Node> ball = Ball("ball", {500, 700});
    ball->AddComponent<Breaker>(mode);
    Ref<ContactLog> ballLog = ball->AddComponent<ContactLog>();
    // Whole engine frames, since Destroy() only completes when the scene flushes its destroyed
    // nodes.
    for (int i = 0; i < 60; ++i) engine_->Frame(0.02f);

    // Whichever node was destroyed or disabled has lost its body, and the other keeps its own.
    EXPECT_EQ(physics().BodyCount(), 1u);
    if (mode == Mode::DestroySelf) {
      EXPECT_FALSE(ball);
      EXPECT_EQ(floorLog->Count("enter"), 1);
      EXPECT_EQ(floorLog->Count("exit"), 0);  // nobody left to have ended it with
    } else {
      EXPECT_EQ(ballLog->Count("enter"), 1);
      // Contact comes after about 23 frames, leaving time to fall far below the resting height of
      // 600.
      EXPECT_LT(ball->position().y, 450);  // nothing holds it up any more
      if (mode == Mode::DestroyOther) {
        EXPECT_FALSE(floor);
      }
      else EXPECT_EQ(ballLog->Count("exit"), 1);
    }
    // Removes the surviving nodes so that the next mode starts with an empty world.
    engine_->scene().Clear("");
    EXPECT_EQ(physics().BodyCount(), 0u);
  }
}

}  // namespace
}  // namespace eng::test
