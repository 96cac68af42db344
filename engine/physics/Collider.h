#pragma once
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"

class b2Fixture;

namespace eng {

/// Base of the shapes. Sizes are in canvas units in the node's space (scaled by its world
/// scale when the fixture is built); changing them rebuilds the fixture at once.
class Collider : public Component {
 public:
  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool t);
  Vec2 offset() const { return offset_; }
  void SetOffset(Vec2 o);
  float friction = 0.f;
  float bounciness = 0.f;  ///< restitution
  float density = 1.f;
  void SetMaterial(float friction, float bounciness);
  Rigidbody* attachedRigidbody() const;
  /// True when the world point lies inside the shape.
  bool OverlapPoint(Vec2 world) const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  /// Rebuilds the fixture after a change of shape.
  void Rebuild();
  virtual void BuildShape(b2Body* body, Vec2 bodyLocalOffset, float scale) = 0;
  void AddFixture(const void* b2shape);

 private:
  friend struct PhysicsWorld::Impl;
  void Detach();
  bool isTrigger_ = false;
  Vec2 offset_{};
  std::vector<b2Fixture*> fixtures_;
  b2Body* ownBody_ = nullptr;  ///< static body made for a collider without a Rigidbody
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec2 size = {100, 100}) : size_(size) {}
  Vec2 size() const { return size_; }
  void SetSize(Vec2 s);
 protected:
  void BuildShape(b2Body* body, Vec2 bodyLocalOffset, float scale) override;
 private:
  Vec2 size_;
};

class CircleCollider : public Collider {
 public:
  explicit CircleCollider(float radius = 50) : radius_(radius) {}
  float radius() const { return radius_; }
  void SetRadius(float r);
 protected:
  void BuildShape(b2Body* body, Vec2 bodyLocalOffset, float scale) override;
 private:
  float radius_;
};

/// A polygon; non-convex outlines are split into convex pieces.
class PolygonCollider : public Collider {
 public:
  explicit PolygonCollider(std::vector<Vec2> points = {}) : points_(std::move(points)) {}
  const std::vector<Vec2>& points() const { return points_; }
  void SetPoints(std::vector<Vec2> pts);
 protected:
  void BuildShape(b2Body* body, Vec2 bodyLocalOffset, float scale) override;
 private:
  std::vector<Vec2> points_;
};

/// A chain of segments (walls, outlines).
class EdgeCollider : public Collider {
 public:
  explicit EdgeCollider(std::vector<Vec2> points = {}, bool loop = false) : points_(std::move(points)), loop_(loop) {}
  void SetPoints(std::vector<Vec2> pts, bool loop);
 protected:
  void BuildShape(b2Body* body, Vec2 bodyLocalOffset, float scale) override;
 private:
  std::vector<Vec2> points_;
  bool loop_;
};

}  // namespace eng
