/*
 * Ties nodes, Rigidbodies and Colliders to Box2D bodies and fixtures, and carries poses both ways
 * around each step. A body's user data points to a BodyLink owned by links, whose stamp tells
 * whether the node has moved since the two last agreed. PushTransforms brings bodies, collider
 * frames, materials and layers up to date before the step; PullTransforms writes poses back and
 * renews the stamps, and DeliverContacts then calls the components. The destruction callbacks
 * clear pointers to fixtures and joints that Box2D removes with a body.
 */
#include "engine/physics/PhysicsWorldImpl.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Box2dGlue.h"
#include "engine/scene/Node.h"

namespace eng {

using phys::ColliderOf;
using phys::FromB2;
using phys::ToB2;

namespace {

// Counts the node itself, so a root has depth 1.
int Depth(const Node* n) {
  int d = 0;
  for (; n; n = n->parent()) ++d;
  return d;
}

// Absorbs the rounding left by going through an inverse matrix; an exact comparison would rebuild
// fixtures whenever their body moved.
bool Near(const Affine& x, const Affine& y) {
  constexpr float kLinear = 1e-4f, kTranslation = 1e-2f;  // canvas units
  return std::fabs(x.a - y.a) < kLinear && std::fabs(x.b - y.b) < kLinear && std::fabs(x.c - y.c) < kLinear &&
         std::fabs(x.d - y.d) < kLinear && std::fabs(x.tx - y.tx) < kTranslation &&
         std::fabs(x.ty - y.ty) < kTranslation;
}

/// The turn from a to b the short way round, in radians.
float ShortestTurn(float a, float b) { return std::remainder(b - a, 2 * kPi); }

}  // namespace

// Box2D keeps plain pointers to these listeners, so the destructor has to take them out again.
PhysicsWorld::Impl::Impl(b2World& w) : world(w) {
  world.SetContactListener(&contacts);
  world.SetContactFilter(this);
  world.SetDestructionListener(this);
}

PhysicsWorld::Impl::~Impl() {
  // Normally the scene has gone first; anything still holding a piece of the world forgets it,
  // so it cannot reach into a freed world later.
  for (Collider* c : colliders) {
    c->fixtures_.clear();
    c->body_ = c->ownBody_ = nullptr;
    c->attached_ = false;
  }
  for (auto& link : links)
    if (link->rigidbody) link->rigidbody->body_ = nullptr;
  for (FixedJoint* j : joints) j->joint_ = nullptr;
  world.SetContactListener(nullptr);
  world.SetContactFilter(nullptr);
  world.SetDestructionListener(nullptr);
}

// --- bodies

b2Body* PhysicsWorld::Impl::CreateBody(Node* node, Rigidbody* rb, b2BodyDef def) {
  // Held by pointer because the body stores the link's address, which must survive the links
  // vector growing.
  auto link = std::make_unique<BodyLink>();
  link->node = node;
  link->rigidbody = rb;
  link->stamp = ChainStamp(node);
  def.userData.pointer = reinterpret_cast<uintptr_t>(link.get());
  b2Body* body = world.CreateBody(&def);
  if (!body) return nullptr;  // the world is locked: never while we are outside its step
  link->body = body;
  links.push_back(std::move(link));
  return body;
}

void PhysicsWorld::Impl::DestroyBody(b2Body* body) {
  // Read first, since the user data goes with the body.
  BodyLink* link = LinkOf(body);
  world.DestroyBody(body);
  std::erase_if(links, [link](const auto& l) { return l.get() == link; });
}

BodyLink* PhysicsWorld::Impl::LinkOf(b2Body* body) {
  return reinterpret_cast<BodyLink*>(body->GetUserData().pointer);
}

void PhysicsWorld::Impl::AttachRigidbody(Rigidbody& rb) {
  if (rb.body_) return;
  Node* n = rb.node();
  b2BodyDef def;
  def.type = ToB2(rb.type_);
  def.position = ToB2(n->position());
  def.angle = n->rotation() * kDeg2Rad;
  def.linearVelocity = ToB2(rb.velocity_);
  def.angularVelocity = rb.angularVelocity_ * kDeg2Rad;
  def.linearDamping = rb.linearDrag_;
  def.angularDamping = rb.angularDrag_;
  def.fixedRotation = rb.fixedRotation_;
  def.bullet = rb.bullet_;
  def.gravityScale = rb.gravityScale_;
  rb.body_ = CreateBody(n, &rb, def);
  if (!rb.body_) return;
  // Colliders below that sat on their own or on an outer body now belong to this one;
  // colliders not yet enabled find it themselves.
  for (Collider* c : n->GetComponentsInChildren<Collider>())
    if (c->attached_) c->Reattach();
  // Comes after the colliders have moved over, because the inertia is scaled from the mass their
  // fixtures give the body.
  ApplyMass(rb);
  // Joints that were waiting for this body can link now; those already linked return at once.
  for (FixedJoint* j : std::vector<FixedJoint*>(joints)) j->Link();
}

// Saves the velocities in the component, so a later AttachRigidbody starts the new body with them.
// Pending moves are dropped. The riders are listed up front because they are needed twice: to
// leave this body before it is destroyed, and to find another afterwards.
void PhysicsWorld::Impl::DetachRigidbody(Rigidbody& rb) {
  b2Body* body = rb.body_;
  if (!body) return;
  rb.velocity_ = FromB2(body->GetLinearVelocity());
  rb.angularVelocity_ = body->GetAngularVelocity() * kRad2Deg;
  rb.moveTarget_.reset();
  rb.moveRotation_.reset();
  std::vector<Collider*> riders;
  for (Collider* c : colliders)
    if (c->body_ == body) riders.push_back(c);
  for (Collider* c : riders) c->Detach();
  DestroyBody(body);  // its joints go too, and say goodbye
  rb.body_ = nullptr;
  // Colliders that stay on find the next body up, or make their own static one.
  for (Collider* c : riders)
    if (c->isActiveAndEnabled() && !c->node()->IsDestroying()) c->Attach();
}

void PhysicsWorld::Impl::ApplyMass(Rigidbody& rb) {
  b2Body* body = rb.body_;
  if (!body || rb.mass_ <= 0 || body->GetType() != b2_dynamicBody) return;
  // Recomputes mass and inertia from the fixtures' densities, so repeated calls do not scale an
  // already scaled value. If the shapes give mass 2 and inertia 3, a wanted mass of 4 makes k = 2
  // and the inertia 6.
  body->ResetMassData();
  b2MassData md;
  body->GetMassData(&md);
  // Inertia grows with mass for the same shapes, so scale it along.
  float k = md.mass > 0 ? rb.mass_ / md.mass : 1.f;
  md.mass = rb.mass_;
  md.I *= k;
  body->SetMassData(&md);
}

// --- colliders

void PhysicsWorld::Impl::RefilterAll() {
  // Refilters even where a layer index is unchanged, because the collision table itself may be
  // what changed.
  for (Collider* c : colliders) {
    c->layer_ = phys::LayerTable::Clamp(c->node()->layer());
    for (b2Fixture* f : c->fixtures_) f->Refilter();
  }
}

void PhysicsWorld::Impl::SyncLayers() {
  for (Collider* c : colliders) {
    int layer = phys::LayerTable::Clamp(c->node()->layer());
    if (layer == c->layer_) continue;
    c->layer_ = layer;
    for (b2Fixture* f : c->fixtures_) f->Refilter();
  }
}

void PhysicsWorld::Impl::SyncColliderFrames() {
  // Runs over a copy, so a reattach that alters the list cannot upset the loop.
  for (Collider* c : std::vector<Collider*>(colliders)) {
    uint64_t stamp = ChainStamp(c->node());
    if (stamp == c->stamp_) continue;
    c->stamp_ = stamp;
    // Re-parented under (or out from under) a Rigidbody: move to the right body.
    b2Body* owner = c->FindBody();
    // With a Rigidbody above, the collider must sit on that body; with none, it must sit on its
    // own.
    if (owner ? owner != c->body_ : c->body_ != c->ownBody_) {
      c->Reattach();
      continue;
    }
    // The collider's place relative to its body. When body and collider move together it stays the
    // same and the fixtures are kept; a changed offset or scale needs new shapes.
    Affine frame = BodyFrame(LinkOf(c->body_)->node).Inverse() * c->node()->WorldMatrix();
    if (!Near(frame, c->frame_)) c->Rebuild();
  }
}

void PhysicsWorld::Impl::SyncMaterials() {
  for (Collider* c : colliders) {
    if (c->fixtures_.empty()) continue;
    // Stands for all of the collider's fixtures, which share one material.
    b2Fixture* first = c->fixtures_.front();
    bool mixChanged = first->GetFriction() != c->friction || first->GetRestitution() != c->bounciness;
    bool massChanged = first->GetDensity() != c->density;
    if (!mixChanged && !massChanged) continue;
    if (mixChanged) c->SetMaterial(c->friction, c->bounciness);
    if (!massChanged) continue;
    for (b2Fixture* f : c->fixtures_) f->SetDensity(c->density);
    // This reset wipes the mass set on the Rigidbody, so ApplyMass has to put it back.
    c->body_->ResetMassData();
    if (Rigidbody* rb = c->attachedRigidbody()) ApplyMass(*rb);
  }
}

// Reads the cached layer_, which SyncLayers refreshes before each step. A fixture without a
// collider collides with everything.
bool PhysicsWorld::Impl::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  Collider* ca = ColliderOf(a);
  Collider* cb = ColliderOf(b);
  if (!ca || !cb) return true;
  return layers.Collide(ca->layer_, cb->layer_);
}

// Box2D calls this for joints destroyed along with a body. Clearing joint_ keeps
// FixedJoint::Unlink from destroying the same joint a second time.
void PhysicsWorld::Impl::SayGoodbye(b2Joint* joint) {
  if (auto* j = reinterpret_cast<FixedJoint*>(joint->GetUserData().pointer)) j->joint_ = nullptr;
}

void PhysicsWorld::Impl::SayGoodbye(b2Fixture* fixture) {
  ForgetFixture(fixture);
  if (Collider* c = ColliderOf(fixture)) std::erase(c->fixtures_, fixture);
}

// --- the step

uint64_t PhysicsWorld::Impl::ChainStamp(const Node* node) {
  constexpr uint64_t kPrime = 1099511628211ull;
  uint64_t h = 1469598103934665603ull;
  for (const Node* n = node; n; n = n->parent()) {
    h = (h ^ n->moveStamp()) * kPrime;
    h = (h ^ reinterpret_cast<uintptr_t>(n)) * kPrime;
  }
  return h;
}

// Leaves scale out because Box2D bodies have none; a node's scale ends up in the collider's frame
// instead.
Affine PhysicsWorld::Impl::BodyFrame(const Node* node) {
  return Affine::Trs(node->position(), node->rotation(), {1, 1});
}

void PhysicsWorld::Impl::PushTransforms(float dt) {
  for (auto& link : links) {
    b2Body* body = link->body;
    uint64_t stamp = ChainStamp(link->node);
    // PullTransforms renews the stamp of each link it writes, so a difference here means something
    // else moved the node or an ancestor, and the body has to follow.
    if (stamp != link->stamp) {
      link->stamp = stamp;
      body->SetTransform(ToB2(link->node->position()), link->node->rotation() * kDeg2Rad);
      if (body->GetType() != b2_staticBody) body->SetAwake(true);
    }
    Rigidbody* rb = link->rigidbody;
    if (!rb || (!rb->moveTarget_ && !rb->moveRotation_) || body->GetType() == b2_staticBody) continue;
    // The velocities are kept so PullTransforms can restore them; otherwise the body would coast
    // on at the speed of the move.
    moves_.push_back({rb, body->GetLinearVelocity(), body->GetAngularVelocity()});
    if (rb->moveTarget_) {
      // The move becomes the velocity that covers it in one step, so the body sweeps and touches
      // things on the way: 0.5 units at dt 0.02 gives 25 units per second.
      b2Vec2 d = ToB2(*rb->moveTarget_) - body->GetPosition();
      // Box2D caps a step's travel; a longer move is a jump rather than a sweep.
      if (d.Length() < 0.9f * b2_maxTranslation) body->SetLinearVelocity((1.f / dt) * d);
      else body->SetTransform(ToB2(*rb->moveTarget_), body->GetAngle());
    }
    // Turning from 350 to 10 degrees goes forward by 20, not back by 340.
    if (rb->moveRotation_)
      body->SetAngularVelocity(ShortestTurn(body->GetAngle(), *rb->moveRotation_ * kDeg2Rad) / dt);
    rb->moveTarget_.reset();
    rb->moveRotation_.reset();
    body->SetAwake(true);
  }
  SyncColliderFrames();
  SyncMaterials();
  SyncLayers();
}

void PhysicsWorld::Impl::PullTransforms() {
  for (auto& m : moves_) {
    // The Rigidbody may have gone or lost its body since the move was set up.
    if (Rigidbody* rb = m.rb.get(); rb && rb->body_) {
      rb->body_->SetLinearVelocity(m.velocity);
      rb->body_->SetAngularVelocity(m.angularVelocity);
    }
  }
  moves_.clear();

  std::vector<std::pair<int, BodyLink*>> moved;
  for (auto& link : links)
    if (link->rigidbody && link->body->GetType() != b2_staticBody && link->body->IsAwake())
      moved.emplace_back(Depth(link->node), link.get());
  // A parent's new pose first, so a child body's world pose lands right under it.
  std::stable_sort(moved.begin(), moved.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  for (auto& [depth, link] : moved) {
    link->node->SetPosition(FromB2(link->body->GetPosition()));
    link->node->SetRotation(link->body->GetAngle() * kRad2Deg);
  }
  // Marks these poses as agreed, so the next PushTransforms does not take them for outside moves.
  // A sleeping body under a moved parent is not in this list; its stamp differs next time and it
  // is pushed to its node's new place.
  for (auto& [depth, link] : moved) link->stamp = ChainStamp(link->node);
}

namespace {

bool ShapesOverlap(b2Fixture* f, b2Fixture* g) {
  for (int i = 0; i < f->GetShape()->GetChildCount(); ++i)
    for (int j = 0; j < g->GetShape()->GetChildCount(); ++j)
      if (b2TestOverlap(f->GetShape(), i, g->GetShape(), j, f->GetBody()->GetTransform(), g->GetBody()->GetTransform()))
        return true;
  return false;
}

}  // namespace

// Box2D makes no contacts between two bodies that are both static or kinematic, so sensor overlaps
// among them are searched for here after each step. Comparing the result with the previous one
// turns it into the Begin and End calls the tracker expects.
void PhysicsWorld::Impl::ScanKinematicSensors() {
  std::vector<Overlap> now;
  for (auto& link : links) {
    b2Body* body = link->body;
    if (body->GetType() != b2_kinematicBody) continue;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
      phys::FixtureQuery query;
      for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) world.QueryAABB(&query, f->GetAABB(i));
      for (b2Fixture* g : query.found) {
        b2Body* other = g->GetBody();
        // Pairs with a dynamic body are left to Box2D; counting them here as well would raise the
        // pair's count twice.
        if (other == body || other->GetType() == b2_dynamicBody || !(f->IsSensor() || g->IsSensor())) continue;
        // Two kinematic bodies would find each other twice.
        if (other->GetType() == b2_kinematicBody && std::less<b2Body*>()(other, body)) continue;
        if (!ShouldCollide(f, g) || !ShapesOverlap(f, g)) continue;
        now.push_back({f, g});
      }
    }
  }
  // Only new overlaps are announced, so each fixture pair adds one to the tracker's count and
  // takes it away once.
  for (const Overlap& o : now)
    if (std::find(sensorOverlaps_.begin(), sensorOverlaps_.end(), o) == sensorOverlaps_.end())
      contacts.Begin(ColliderOf(o.a), ColliderOf(o.b), true, {});
  for (const Overlap& o : sensorOverlaps_)
    if (std::find(now.begin(), now.end(), o) == now.end()) contacts.End(ColliderOf(o.a), ColliderOf(o.b));
  sensorOverlaps_ = std::move(now);
}

// sensorOverlaps_ holds plain fixture pointers, so entries must go while the fixture still exists;
// the next scan would otherwise read a freed one. Ending the contact here keeps the pair's count
// balanced.
void PhysicsWorld::Impl::ForgetFixture(b2Fixture* f) {
  std::erase_if(sensorOverlaps_, [this, f](const Overlap& o) {
    if (o.a != f && o.b != f) return false;
    contacts.End(ColliderOf(o.a), ColliderOf(o.b));
    return true;
  });
}

void PhysicsWorld::Impl::DeliverContacts() {
  // The events are taken out of the tracker first, so contacts that hooks cause go into a fresh
  // queue for a later delivery.
  for (const phys::ContactEvent& e : contacts.TakeEvents()) {
    Collider* a = e.a.get();
    Collider* b = e.b.get();
    if (a && b) Deliver(e, a, b, false);
    // Read again because the first side's hooks may have destroyed either collider. An event with
    // an empty side reaches nobody, which includes the exit of a destroyed collider.
    a = e.a.get();
    b = e.b.get();
    if (a && b) Deliver(e, b, a, true);
  }
}

void PhysicsWorld::Impl::Deliver(const phys::ContactEvent& e, Collider* self, Collider* other, bool flipped) {
  Collision col;
  col.other = other->node();
  col.otherCollider = other;
  col.collider = self;
  col.normal = flipped ? e.data.normal : -e.data.normal;  // the tracker's normal runs from a to b
  col.point = e.data.point;
  // Stored as b relative to a, which is already the other object's velocity when a is told; b gets
  // it negated.
  col.relativeVelocity = flipped ? -e.data.velocityBRelToA : e.data.velocityBRelToA;

  Ref<Collider> selfRef(self), otherRef(other);
  Ref<Node> targets[2] = {self->node(), nullptr};
  // The Rigidbody's node is a second target only when it differs from the collider's, so no node
  // hears the same event twice.
  if (Rigidbody* rb = self->attachedRigidbody(); rb && rb->node() != self->node()) targets[1] = rb->node();

  using Kind = phys::ContactEvent::Kind;
  for (Ref<Node>& target : targets) {
    // Hooks may add, disable or destroy anything: re-read everything at each step.
    for (size_t i = 0;; ++i) {
      Node* n = target.get();
      // The size is read anew on each pass, so a component appended by a hook is visited too, and
      // the loop stops once the node or either collider is gone.
      if (!n || i >= n->components().size() || !selfRef || !otherRef) break;
      Component* comp = n->components()[i].get();
      if (!comp->isActiveAndEnabled()) continue;
      if (e.trigger) {
        if (e.kind == Kind::Enter) comp->OnTriggerEnter(*other);
        else if (e.kind == Kind::Stay) comp->OnTriggerStay(*other);
        else comp->OnTriggerExit(*other);
      } else {
        if (e.kind == Kind::Enter) comp->OnCollisionEnter(col);
        else if (e.kind == Kind::Stay) comp->OnCollisionStay(col);
        else comp->OnCollisionExit(col);
      }
    }
  }
}

}  // namespace eng
