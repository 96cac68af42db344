#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/base/Affine.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"

class b2Fixture;

namespace eng {

/// Where a collider's outline goes on its body: from the collider node's local canvas units to
/// the body's local physics units. It carries the node's world scale and, for a collider on a
/// child of the Rigidbody's node, the child's offset and turn.
struct ShapeFrame {
  Affine toBody;
  Vec2 Map(Vec2 local) const { return toBody.Apply(local) / kPhysicsScale; }
  /// Circles cannot stretch: they take the larger of the two scales.
  float RadiusScale() const {
    Vec2 s = toBody.Scale();
    return std::max(s.x, s.y) / kPhysicsScale;
  }
};

/// Base of the shapes. Sizes are in canvas units in the node's space (scaled by its world
/// scale when the fixture is built); changing them rebuilds the fixture at once. Contacts that
/// go on across a rebuild neither end nor begin again, except that switching between trigger
/// and solid ends the one kind and begins the other.
class Collider : public Component {
 public:
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool t);
  Vec2 offset() const { return offset_; }
  void SetOffset(Vec2 o);
  /// Changes take effect at the next step; SetMaterial applies friction and bounciness at once.
  float friction = 0.f;
  float bounciness = 0.f;  ///< restitution
  float density = 1.f;     ///< per physics unit squared: a 100 x 100 box of density 1 weighs 1
  void SetMaterial(float friction, float bounciness);
  Rigidbody* attachedRigidbody() const;
  /// True when the world point lies inside the shape.
  bool OverlapPoint(Vec2 world) const;
  /// The fixtures now in the world (empty while disabled or degenerate).
  const std::vector<b2Fixture*>& fixtures() const { return fixtures_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  /// Rebuilds the fixture after a change of shape.
  void Rebuild();
  /// Adds the shape's fixtures through AddFixture; a degenerate shape adds none.
  virtual void BuildShape(const ShapeFrame& frame) = 0;
  void AddFixture(const void* b2shape);

 private:
  friend struct PhysicsWorld::Impl;
  void Attach();
  void Detach();
  /// Moves the fixtures to another body when the nearest Rigidbody changed.
  void Reattach();
  void BuildFixtures();
  void DestroyFixtures();
  b2Body* FindBody() const;
  bool isTrigger_ = false;
  Vec2 offset_{};
  std::vector<b2Fixture*> fixtures_;
  b2Body* ownBody_ = nullptr;  ///< static body made for a collider without a Rigidbody
  b2Body* body_ = nullptr;     ///< the body the fixtures are on while attached
  bool attached_ = false;
  int layer_ = 0;              ///< the node's layer when last filtered
  uint64_t stamp_ = 0;         ///< the node chain's transform stamp when the frame was taken
  Affine frame_{};
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec2 size = {100, 100}) : size_(size) {}
  Vec2 size() const { return size_; }
  void SetSize(Vec2 s);
  /// Covers the node's layout rectangle (its size, centred where the pivot puts it).
  void FitRect();
 protected:
  void BuildShape(const ShapeFrame& frame) override;
 private:
  Vec2 size_;
};

class CircleCollider : public Collider {
 public:
  explicit CircleCollider(float radius = 50) : radius_(radius) {}
  float radius() const { return radius_; }
  void SetRadius(float r);
 protected:
  void BuildShape(const ShapeFrame& frame) override;
 private:
  float radius_;
};

/// A polygon; non-convex outlines are split into convex pieces.
class PolygonCollider : public Collider {
 public:
  explicit PolygonCollider(std::vector<Vec2> points = {}) : points_(std::move(points)) {}
  const std::vector<Vec2>& points() const { return points_; }
  void SetPoints(std::vector<Vec2> pts);
  /// The node's layout rectangle as the outline.
  void FitRect();
 protected:
  void BuildShape(const ShapeFrame& frame) override;
 private:
  std::vector<Vec2> points_;
};

/// A chain of segments (walls, outlines), solid from both sides.
class EdgeCollider : public Collider {
 public:
  explicit EdgeCollider(std::vector<Vec2> points = {}, bool loop = false) : points_(std::move(points)), loop_(loop) {}
  const std::vector<Vec2>& points() const { return points_; }
  void SetPoints(std::vector<Vec2> pts, bool loop);
 protected:
  void BuildShape(const ShapeFrame& frame) override;
 private:
  std::vector<Vec2> points_;
  bool loop_;
};

}  // namespace eng
