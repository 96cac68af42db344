#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Vec2.h"

class b2World;
class b2Body;

namespace eng {

class Node;
class Collider;
class Rigidbody;

/// Canvas units per physics unit: bodies live in metres-like units where Box2D is happiest.
constexpr float kPhysicsScale = 100.f;

/// What a component hears about a contact. Delivered after the step that produced it, to the
/// enabled components of the collider's node and of the node that owns its Rigidbody.
struct Collision {
  Node* other = nullptr;          ///< the node of the other object's collider
  Collider* otherCollider = nullptr;
  Collider* collider = nullptr;   ///< this object's collider that touched
  Vec2 normal;                    ///< unit normal pointing from the other object towards this one
  Vec2 point;                     ///< a contact point, canvas units (world)
  Vec2 relativeVelocity;          ///< the other object's velocity relative to this one, canvas units per second
};

struct RayHit {
  Node* node = nullptr;
  Collider* collider = nullptr;
  Vec2 point;   ///< canvas units
  Vec2 normal;
  float distance = 0;  ///< canvas units from the ray's origin
  explicit operator bool() const { return node != nullptr; }
};

/// The Box2D world of the running scene: named layers (up to 32) and a table of which layers
/// collide, gravity, fixed stepping and delivery of contacts to the components of both objects.
class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();

  Vec2 gravity() const;  ///< physics units per second squared
  void SetGravity(Vec2 g);

  /// Layer 0 is "Default". Returns the index for name, adding it when new (-1 when full).
  int Layer(const std::string& name);
  int LayerMask(std::initializer_list<const char*> names);
  /// The layer's name ("" for an unused index).
  std::string LayerName(int layer) const;
  void SetLayersCollide(int a, int b, bool collide);
  bool LayersCollide(int a, int b) const;
  /// Resets layers and the table (every layer collides with every other) and the gravity.
  void ResetSettings();

  /// The first hit along the ray (canvas units), among colliders whose layer is in mask.
  RayHit Raycast(Vec2 origin, Vec2 direction, float maxDistance, uint32_t layerMask = 0xffffffffu,
                 bool hitTriggers = false);
  /// Colliders overlapping a circle (canvas units), among colliders whose layer is in mask.
  std::vector<Collider*> OverlapCircle(Vec2 centre, float radius, uint32_t layerMask = 0xffffffffu,
                                       bool hitTriggers = false);

  /// One fixed step: pushes moved transforms into bodies, steps, writes bodies back to nodes,
  /// then delivers the contacts that began, stayed and ended.
  void Step(float dt);

  b2World* world() const { return world_.get(); }
  size_t BodyCount() const;

  // Internal wiring for Rigidbody and Collider.
  struct Impl;
  Impl& impl() { return *impl_; }

 private:
  std::unique_ptr<b2World> world_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
