#pragma once
// Small pieces between our types and Box2D's (internal): units, fixture owners, queries.
#include <algorithm>
#include <vector>

#include <box2d/box2d.h>

#include "engine/base/Vec2.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace eng::phys {

inline b2Vec2 ToB2(Vec2 canvas) { return {canvas.x / kPhysicsScale, canvas.y / kPhysicsScale}; }
inline Vec2 FromB2(b2Vec2 p) { return {p.x * kPhysicsScale, p.y * kPhysicsScale}; }
/// Directions and normals carry no length, so they pass unscaled.
inline Vec2 DirFromB2(b2Vec2 d) { return {d.x, d.y}; }

inline b2BodyType ToB2(BodyType t) {
  if (t == BodyType::Static) return b2_staticBody;
  return t == BodyType::Kinematic ? b2_kinematicBody : b2_dynamicBody;
}

/// Every fixture we make points back at its collider.
inline Collider* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider*>(f->GetUserData().pointer); }

/// Fixtures whose boxes overlap the boxes asked about, each once, in the order found.
class FixtureQuery : public b2QueryCallback {
 public:
  bool ReportFixture(b2Fixture* f) override {
    if (std::find(found.begin(), found.end(), f) == found.end()) found.push_back(f);
    return true;
  }
  std::vector<b2Fixture*> found;
};

}  // namespace eng::phys
