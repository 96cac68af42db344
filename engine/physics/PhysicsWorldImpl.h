#pragma once
// The world's bookkeeping, shared by PhysicsWorld, Rigidbody, Collider and FixedJoint (internal).
#include <memory>
#include <vector>

#include <box2d/box2d.h>

#include "engine/physics/Collider.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/LayerTable.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

/// What a b2Body stands for: the node it follows, and its Rigidbody (none for the static body
/// a collider makes for itself).
struct BodyLink {
  b2Body* body = nullptr;
  Node* node = nullptr;
  Rigidbody* rigidbody = nullptr;
  uint64_t stamp = 0;  ///< the node chain's transform stamp when body and node last agreed
};

struct PhysicsWorld::Impl : b2ContactFilter, b2DestructionListener {
  explicit Impl(b2World& w);
  ~Impl() override;

  // --- bodies
  b2Body* CreateBody(Node* node, Rigidbody* rb, b2BodyDef def);
  void DestroyBody(b2Body* body);
  static BodyLink* LinkOf(b2Body* body);
  void AttachRigidbody(Rigidbody& rb);
  void DetachRigidbody(Rigidbody& rb);
  /// Re-applies a Rigidbody's fixed mass after its fixtures changed.
  static void ApplyMass(Rigidbody& rb);

  // --- colliders and joints
  void AddCollider(Collider* c) { colliders.push_back(c); }
  void RemoveCollider(Collider* c) { std::erase(colliders, c); }
  void AddJoint(FixedJoint* j) { joints.push_back(j); }
  void RemoveJoint(FixedJoint* j) { std::erase(joints, j); }
  /// Makes contacts re-read the layer table.
  void RefilterAll();

  // --- the step
  /// Moved nodes teleport their bodies; moved or rescaled colliders rebuild; kinematic moves
  /// become velocities for this step.
  void PushTransforms(float dt);
  /// Bodies that moved write their pose back into their nodes, parents before children.
  void PullTransforms();
  /// Box2D never lets two non-dynamic bodies touch; a trigger on either still hears the other.
  void ScanKinematicSensors();
  void DeliverContacts();
  /// A fixture is going: the overlaps found for it by the scan end with it.
  void ForgetFixture(b2Fixture* f);

  /// Changes with any change of the local transforms from node up to the root (or of the chain).
  static uint64_t ChainStamp(const Node* node);
  /// The pose a body takes from its node: world position and rotation, no scale.
  static Affine BodyFrame(const Node* node);

  // b2ContactFilter: layers decide, through the table.
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  // b2DestructionListener: Box2D removed these along with a body.
  void SayGoodbye(b2Joint* joint) override;
  void SayGoodbye(b2Fixture* fixture) override;

  b2World& world;
  phys::LayerTable layers;
  phys::ContactTracker contacts;
  std::vector<std::unique_ptr<BodyLink>> links;
  std::vector<Collider*> colliders;  ///< attached colliders
  std::vector<FixedJoint*> joints;   ///< enabled fixed joints

 private:
  void SyncLayers();
  void SyncColliderFrames();
  /// Material fields set on a collider after it was built take effect at the next step.
  void SyncMaterials();
  void Deliver(const phys::ContactEvent& e, Collider* self, Collider* other, bool flipped);
  struct KinematicMove {
    Ref<Rigidbody> rb;
    b2Vec2 velocity;
    float angularVelocity;
  };
  std::vector<KinematicMove> moves_;
  struct Overlap {
    b2Fixture* a;
    b2Fixture* b;
    bool operator==(const Overlap&) const = default;
  };
  std::vector<Overlap> sensorOverlaps_;  ///< found by the last scan, in the order found
};

}  // namespace eng
