#include "engine/physics/tests/PhysicsFixture.h"

#include <box2d/box2d.h>

namespace eng::test {
namespace {

// Box2D integrates velocity first, so after n steps of dt a body has fallen
// g * dt^2 * n(n+1)/2; in canvas units that is 100 times the physics distance.
float FallenAfter(int steps, float g, float dt = 0.02f) {
  return g * dt * dt * steps * (steps + 1) / 2 * kPhysicsScale;
}

TEST_F(PhysicsTest, BallFallsUnderGravityInCanvasUnits) {
  struct Case {
    float gravityScale;
    Vec2 gravity;
  } cases[] = {{1, {0, -9.81f}}, {2, {0, -9.81f}}, {0, {0, -9.81f}}, {1, {9.81f, 0}}};
  for (const Case& c : cases) {
    physics().SetGravity(c.gravity);
    EXPECT_EQ(physics().gravity(), c.gravity);
    Node* ball = Ball("ball", {500, 1500});
    ball->GetComponent<Rigidbody>()->SetGravityScale(c.gravityScale);
    Steps(50);
    Vec2 g = c.gravity * c.gravityScale;
    Vec2 expected = Vec2{500, 1500} + Vec2{FallenAfter(50, g.x), FallenAfter(50, g.y)};
    EXPECT_NEAR(ball->position().x, expected.x, 0.5f) << "scale " << c.gravityScale;
    EXPECT_NEAR(ball->position().y, expected.y, 0.5f) << "scale " << c.gravityScale;
    EXPECT_NEAR(ball->GetComponent<Rigidbody>()->velocity().y, g.y * 100, 0.5f);
    ball->SetActive(false);
  }
}

TEST_F(PhysicsTest, BodyUnderMovedTurnedParentWritesWorldPoseBack) {
  Node* holder = Node::Create("holder");
  holder->SetPosition({300, 1000});
  holder->SetLocalRotation(90);
  holder->SetLocalScale(2);
  Node* ball = Ball("ball", {500, 1200}, 50, holder);
  Rigidbody* rb = ball->GetComponent<Rigidbody>();
  rb->SetGravityScale(0);
  rb->SetVelocity({100, 0});  // canvas units per second, in world space
  Steps(50);
  EXPECT_NEAR(ball->position().x, 600, 0.1f);
  EXPECT_NEAR(ball->position().y, 1200, 0.1f);
  // The turned, scaled parent sees it move along its own -y, half as far.
  EXPECT_NEAR(ball->localPosition().y, -150, 0.1f);

  // The body follows when the parent moves it.
  holder->SetPosition({400, 1000});
  Steps(1);
  EXPECT_NEAR(rb->body()->GetPosition().x * kPhysicsScale, 702, 0.1f);
}

TEST_F(PhysicsTest, MovingANodeTeleportsItsBody) {
  Node* box = Box("box", {500, 500}, {100, 100});
  auto* col = box->GetComponent<BoxCollider>();
  EXPECT_TRUE(col->OverlapPoint({500, 500}));
  box->SetPosition({800, 900});
  Steps(1);
  EXPECT_FALSE(col->OverlapPoint({500, 500}));
  EXPECT_TRUE(col->OverlapPoint({800, 900}));
  EXPECT_EQ(physics().Raycast({800, 2000}, {0, -1}, 3000).node, box);

  // A dynamic body keeps falling from where it was put.
  Node* ball = Ball("ball", {100, 2000});
  Steps(10);
  ball->SetPosition({100, 1500});
  Steps(1);
  EXPECT_LT(ball->position().y, 1500);
  EXPECT_GT(ball->position().y, 1490);
}

TEST_F(PhysicsTest, KinematicMovePositionArrivesInOneStep) {
  Node* n = Node::Create("mover");
  n->SetPosition({100, 100});
  auto* rb = n->AddComponent<Rigidbody>(BodyType::Kinematic);
  n->AddComponent<BoxCollider>();
  // A short move sweeps through the step; one longer than a step may travel jumps.
  for (Vec2 target : {Vec2{130, 110}, Vec2{900, 400}}) {
    rb->MovePosition(target);
    rb->MoveRotation(n->rotation() + 30);
    float expectedTurn = n->rotation() + 30;
    Steps(1);
    EXPECT_NEAR(n->position().x, target.x, 0.01f);
    EXPECT_NEAR(n->position().y, target.y, 0.01f);
    EXPECT_NEAR(n->rotation(), expectedTurn, 0.01f);
    Steps(1);
    EXPECT_NEAR(n->position().x, target.x, 0.01f);  // the step's velocity does not linger
  }
}

TEST_F(PhysicsTest, DisablingRemovesBodiesAndEnablingBringsThemBack) {
  Node* ball = Ball("ball", {500, 1500});
  Node* wall = Box("wall", {500, 500}, {1000, 100});
  EXPECT_EQ(physics().BodyCount(), 2u);
  ball->SetActive(false);
  wall->GetComponent<BoxCollider>()->SetEnabled(false);
  EXPECT_EQ(physics().BodyCount(), 0u);
  ball->SetActive(true);
  wall->GetComponent<BoxCollider>()->SetEnabled(true);
  EXPECT_EQ(physics().BodyCount(), 2u);
  EXPECT_EQ(physics().Raycast({500, 1000}, {0, -1}, 1000).node, wall);

  // Without its Rigidbody a collider stays as a static body of its own, and back on it again.
  auto* rb = ball->GetComponent<Rigidbody>();
  auto* circle = ball->GetComponent<CircleCollider>();
  EXPECT_EQ(circle->attachedRigidbody(), rb);
  rb->SetEnabled(false);
  EXPECT_EQ(circle->attachedRigidbody(), nullptr);
  EXPECT_EQ(physics().BodyCount(), 2u);
  float y = ball->position().y;
  Steps(10);
  EXPECT_EQ(ball->position().y, y);
  rb->SetEnabled(true);
  EXPECT_EQ(circle->attachedRigidbody(), rb);
  EXPECT_EQ(physics().BodyCount(), 2u);

  ball->Destroy();
  wall->Destroy();
  engine_->scene().FlushDestroyed();
  EXPECT_EQ(physics().BodyCount(), 0u);
}

TEST_F(PhysicsTest, CollidersOnChildrenRideTheAncestorsBody) {
  // Added before its Rigidbody, the collider moves onto it once the body exists.
  Node* car = Node::Create("car");
  car->SetPosition({500, 1500});
  Node* wheel = Node::Create("wheel", car);
  wheel->SetLocalPosition({100, 0});
  auto* circle = wheel->AddComponent<CircleCollider>(20);
  auto* rb = car->AddComponent<Rigidbody>();
  EXPECT_EQ(circle->attachedRigidbody(), rb);
  EXPECT_EQ(physics().BodyCount(), 1u);
  Steps(25);
  EXPECT_NEAR(wheel->position().x, 600, 0.01f);
  EXPECT_TRUE(circle->OverlapPoint(wheel->position()));
}

TEST_F(PhysicsTest, ReparentedColliderMovesToTheNewParentsBody) {
  Node* plank = Node::Create("plank");
  plank->SetPosition({500, 1000});
  auto* rb = plank->AddComponent<Rigidbody>(BodyType::Kinematic);
  Node* crate = Box("crate", {500, 1100}, {50, 50});
  auto* box = crate->GetComponent<BoxCollider>();
  EXPECT_EQ(box->attachedRigidbody(), nullptr);
  crate->SetParent(plank, true);
  Steps(1);
  EXPECT_EQ(box->attachedRigidbody(), rb);
  EXPECT_EQ(physics().BodyCount(), 1u);
  rb->SetVelocity({100, 0});
  Steps(50);
  EXPECT_NEAR(crate->position().x, 600, 0.1f);
  EXPECT_TRUE(box->OverlapPoint(crate->position()));
  crate->SetParent(nullptr, true);
  Steps(1);
  EXPECT_EQ(box->attachedRigidbody(), nullptr);
  EXPECT_EQ(physics().BodyCount(), 2u);
}

TEST_F(PhysicsTest, FixedJointKeepsTwoBodiesTogether) {
  Node* hook = Node::Create("hook");
  hook->SetPosition({500, 2000});
  auto* hookRb = hook->AddComponent<Rigidbody>(BodyType::Kinematic);
  hook->AddComponent<BoxCollider>(Vec2{50, 50});
  Node* block = Node::Create("block");
  block->SetPosition({500, 1800});
  block->AddComponent<Rigidbody>();
  block->AddComponent<BoxCollider>();
  auto* joint = block->AddComponent<FixedJoint>();
  joint->Connect(hookRb);
  ASSERT_TRUE(joint->connected());

  hookRb->SetVelocity({200, 0});
  Steps(50);
  Vec2 gap = block->position() - hook->position();
  EXPECT_NEAR(gap.x, 0, 2);
  EXPECT_NEAR(gap.y, -200, 2);

  joint->Break();
  Steps(50);
  EXPECT_LT(block->position().y - hook->position().y, -600);

  // A joint whose other body went away is gone, without a dangling joint left behind.
  joint->Connect(hookRb);
  ASSERT_TRUE(joint->connected());
  hook->SetActive(false);
  EXPECT_FALSE(joint->connected());
  hook->SetActive(true);
  EXPECT_TRUE(joint->connected());
}

TEST_F(PhysicsTest, FixedMassAndDragShapeTheMotion) {
  Node* heavy = Ball("heavy", {200, 1500});
  auto* rb = heavy->GetComponent<Rigidbody>();
  rb->SetMass(4);
  EXPECT_NEAR(rb->mass(), 4, 1e-4f);
  rb->SetGravityScale(0);
  rb->AddImpulse({400, 0});  // mass * canvas units per second
  Steps(1);
  EXPECT_NEAR(rb->velocity().x, 100, 0.01f);

  rb->SetLinearDrag(5);
  Steps(50);
  EXPECT_LT(rb->velocity().x, 5);
  rb->Sleep();
  EXPECT_FALSE(rb->IsAwake());
  rb->WakeUp();
  EXPECT_TRUE(rb->IsAwake());
}

}  // namespace
}  // namespace eng::test
