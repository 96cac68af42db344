/*
 * Fronts the Box2D world with layer settings, ray and circle queries and the fixed step. Queries
 * take canvas units, run in physics units and convert the results back, filtering by layer and
 * trigger flag through Accepts. Step fixes the order of the work: node changes go into bodies,
 * Box2D steps, overlaps it does not report are added, poses come back, and only then do components
 * hear about contacts.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "engine/base/Log.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Box2dGlue.h"
#include "engine/scene/Node.h"

namespace eng {

using phys::ColliderOf;
using phys::FromB2;
using phys::LayerTable;
using phys::ToB2;

namespace {

const b2Vec2 kDefaultGravity{0, -9.81f};
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
/// Rays are clipped here: Box2D needs a finite segment.
constexpr float kMaxRayLength = 1e6f;

/// Whether a query may report this fixture.
bool Accepts(const Collider* c, uint32_t layerMask, bool hitTriggers) {
  if (!c) return false;
  if (c->isTrigger() && !hitTriggers) return false;
  return (layerMask & LayerTable::Bit(c->node()->layer())) != 0;
}

// Box2D reports fixtures along a ray in no order of distance. Each accepted hit clips the ray to
// its own fraction, so whatever is stored when the cast ends is the nearest.
class ClosestRay : public b2RayCastCallback {
 public:
  ClosestRay(uint32_t mask, bool triggers) : mask_(mask), triggers_(triggers) {}
  float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    Collider* c = ColliderOf(f);
    if (!Accepts(c, mask_, triggers_)) return -1;  // pass through
    hit = c;
    this->point = point;
    this->normal = normal;
    this->fraction = fraction;
    return fraction;  // only nearer hits from now on
  }
  Collider* hit = nullptr;
  b2Vec2 point{}, normal{};
  float fraction = 1;

 private:
  uint32_t mask_;
  bool triggers_;
};

}  // namespace

PhysicsWorld::PhysicsWorld()
    : world_(std::make_unique<b2World>(kDefaultGravity)), impl_(std::make_unique<Impl>(*world_)) {}

// Defined here, where Impl is a complete type. impl_ is declared after world_ and so goes first,
// while the world its destructor uses still exists.
PhysicsWorld::~PhysicsWorld() = default;

Vec2 PhysicsWorld::gravity() const {
  b2Vec2 g = world_->GetGravity();
  return {g.x, g.y};
}

void PhysicsWorld::SetGravity(Vec2 g) {
  world_->SetGravity({g.x, g.y});
  // Bodies at rest would otherwise sleep through the change.
  for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
    if (b->GetType() == b2_dynamicBody) b->SetAwake(true);
}

int PhysicsWorld::Layer(const std::string& name) {
  int i = impl_->layers.Add(name);
  if (i < 0) Log::Warning("physics: no layer left for " + name);
  return i;
}

// Names not seen before are added as layers; one that no longer fits is left out of the mask.
// Layers 0 and 2 give 1 | 4 = 5.
int PhysicsWorld::LayerMask(std::initializer_list<const char*> names) {
  uint32_t mask = 0;
  for (const char* name : names)
    if (int i = Layer(name); i >= 0) mask |= 1u << i;
  return static_cast<int>(mask);
}

std::string PhysicsWorld::LayerName(int layer) const { return impl_->layers.Name(layer); }

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
  impl_->layers.SetCollide(a, b, collide);
  // Contacts that already exist keep their old filter decision until their fixtures are
  // refiltered.
  impl_->RefilterAll();
}

bool PhysicsWorld::LayersCollide(int a, int b) const { return impl_->layers.Collide(a, b); }

void PhysicsWorld::ResetSettings() {
  impl_->layers.Reset();
  impl_->RefilterAll();
  SetGravity({kDefaultGravity.x, kDefaultGravity.y});
}

RayHit PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float maxDistance, uint32_t layerMask,
                             bool hitTriggers) {
  Vec2 dir = direction.Normalized();
  // Written as a negated comparison so that NaN is turned away too.
  if (dir == Vec2{} || !(maxDistance > 0)) return {};
  float length = std::min(maxDistance, kMaxRayLength);
  ClosestRay ray(layerMask, hitTriggers);
  world_->RayCast(&ray, ToB2(origin), ToB2(origin + dir * length));
  if (!ray.hit) return {};
  RayHit hit;
  hit.node = ray.hit->node();
  hit.collider = ray.hit;
  hit.point = FromB2(ray.point);
  hit.normal = phys::DirFromB2(ray.normal);
  // The fraction is of the clipped length: 0.2 along a 500-unit ray is 100 canvas units.
  hit.distance = ray.fraction * length;
  return hit;
}

std::vector<Collider*> PhysicsWorld::OverlapCircle(Vec2 centre, float radius, uint32_t layerMask,
                                                   bool hitTriggers) {
  std::vector<Collider*> out;
  if (!(radius > 0)) return out;
  b2CircleShape circle;
  circle.m_p = ToB2(centre);
  circle.m_radius = radius / kPhysicsScale;
  b2AABB box;
  box.lowerBound = circle.m_p - b2Vec2(circle.m_radius, circle.m_radius);
  box.upperBound = circle.m_p + b2Vec2(circle.m_radius, circle.m_radius);
  phys::FixtureQuery query;
  // The box query finds only candidates, since Box2D compares enlarged bounding boxes;
  // b2TestOverlap below decides on the real shapes.
  world_->QueryAABB(&query, box);
  // The circle's centre is already in world coordinates, so it needs no transform of its own.
  b2Transform identity;
  identity.SetIdentity();
  for (b2Fixture* f : query.found) {
    Collider* c = ColliderOf(f);
    // A collider can own several fixtures and be found through each, but is listed once.
    if (!Accepts(c, layerMask, hitTriggers) || std::find(out.begin(), out.end(), c) != out.end()) continue;
    const b2Shape* shape = f->GetShape();
    for (int child = 0; child < shape->GetChildCount(); ++child) {
      if (b2TestOverlap(&circle, 0, shape, child, identity, f->GetBody()->GetTransform())) {
        out.push_back(c);
        break;
      }
    }
  }
  return out;
}

void PhysicsWorld::Step(float dt) {
  if (!(dt > 0)) return;
  impl_->PushTransforms(dt);
  // Must come before the world step, so that pairs beginning in it get an enter without a stay.
  impl_->contacts.BeginStep();
  world_->Step(dt, kVelocityIterations, kPositionIterations);
  impl_->ScanKinematicSensors();
  impl_->PullTransforms();
  impl_->DeliverContacts();
}

size_t PhysicsWorld::BodyCount() const { return size_t(world_->GetBodyCount()); }

}  // namespace eng
