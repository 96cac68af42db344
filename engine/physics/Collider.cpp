/*
 * Keeps a collider component's Box2D fixtures in step with its node and settings. Attach picks the
 * body of the nearest Rigidbody up the tree, or makes a static one, and BuildFixtures then has the
 * subclass's BuildShape add shapes through AddFixture. Setters that alter the shape go through
 * Rebuild, which swaps the fixtures on the same body. The attached_ flag guards these paths, so
 * repeated or early calls do nothing.
 */
#include "engine/physics/Collider.h"

#include "engine/Engine.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Box2dGlue.h"

namespace eng {

namespace {
PhysicsWorld::Impl& World() { return Engine::Get().physics().impl(); }
}  // namespace

Collider::~Collider() {
  // A component torn down without its hooks (the scene root's) still leaves nothing behind.
  if (attached_ && Engine::Exists()) Detach();
}

void Collider::Awake() {}
void Collider::OnEnable() { Attach(); }
void Collider::OnDisable() { Detach(); }
void Collider::OnDestroy() { Detach(); }

void Collider::SetTrigger(bool t) {
  if (t == isTrigger_) return;
  isTrigger_ = t;
  Rebuild();
}

void Collider::SetOffset(Vec2 o) {
  offset_ = o;
  Rebuild();
}

// Works without a rebuild. While detached only the fields are stored, and AddFixture reads them
// later.
void Collider::SetMaterial(float f, float b) {
  friction = f;
  bounciness = b;
  if (!body_) return;
  for (b2Fixture* fx : fixtures_) {
    fx->SetFriction(f);
    fx->SetRestitution(b);
  }
  // Touching contacts mixed the old values when they began.
  for (b2ContactEdge* e = body_->GetContactList(); e; e = e->next) {
    b2Contact* c = e->contact;
    if (phys::ColliderOf(c->GetFixtureA()) == this || phys::ColliderOf(c->GetFixtureB()) == this) {
      c->ResetFriction();
      c->ResetRestitution();
    }
  }
}

Rigidbody* Collider::attachedRigidbody() const {
  return body_ ? PhysicsWorld::Impl::LinkOf(body_)->rigidbody : nullptr;
}

bool Collider::OverlapPoint(Vec2 world) const {
  b2Vec2 p = phys::ToB2(world);
  for (b2Fixture* f : fixtures_)
    if (f->TestPoint(p)) return true;
  return false;
}

// The search starts at the collider's own node and passes over a Rigidbody that has no body yet.
b2Body* Collider::FindBody() const {
  for (const Node* n = node(); n; n = n->parent())
    if (Rigidbody* rb = n->GetComponent<Rigidbody>(); rb && rb->body()) return rb->body();
  return nullptr;
}

void Collider::Attach() {
  if (attached_) return;
  auto& world = World();
  body_ = FindBody();
  if (!body_) {
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = phys::ToB2(node()->position());
    def.angle = node()->rotation() * kDeg2Rad;
    body_ = ownBody_ = world.CreateBody(node(), nullptr, def);
    // attached_ is still false here, so a later Attach can try again.
    if (!body_) return;
  }
  attached_ = true;
  world.AddCollider(this);
  BuildFixtures();
}

void Collider::Detach() {
  if (!attached_) return;
  auto& world = World();
  DestroyFixtures();
  world.RemoveCollider(this);
  // An own body goes away whole, while a Rigidbody's body lives on and needs its mass worked out
  // without these fixtures. attachedRigidbody reads body_, so the pointers are cleared only
  // afterwards.
  if (ownBody_) world.DestroyBody(ownBody_);
  else if (Rigidbody* rb = attachedRigidbody()) PhysicsWorld::Impl::ApplyMass(*rb);
  body_ = ownBody_ = nullptr;
  attached_ = false;
}

void Collider::Reattach() {
  if (!attached_) return;
  b2Body* target = FindBody();
  // With no Rigidbody found, the collider is already in place only if it sits on its own static
  // body.
  bool same = target ? target == body_ : body_ == ownBody_;
  if (same) return;
  Detach();
  Attach();
}

void Collider::Rebuild() {
  if (!attached_) return;
  DestroyFixtures();
  BuildFixtures();
}

void Collider::BuildFixtures() {
  BodyLink* link = PhysicsWorld::Impl::LinkOf(body_);
  // Maps node-local points into the body's frame, still in canvas units: for an unturned, unscaled
  // child 50 units right of the body's node, (0, 0) becomes (50, 0). ShapeFrame divides by
  // kPhysicsScale later.
  frame_ = PhysicsWorld::Impl::BodyFrame(link->node).Inverse() * node()->WorldMatrix();
  stamp_ = PhysicsWorld::Impl::ChainStamp(node());
  layer_ = phys::LayerTable::Clamp(node()->layer());
  BuildShape(ShapeFrame{frame_});
  if (body_->GetType() != b2_staticBody) body_->SetAwake(true);
  // Mass depends on the fixtures, so this comes after BuildShape.
  if (link->rigidbody) PhysicsWorld::Impl::ApplyMass(*link->rigidbody);
}

void Collider::DestroyFixtures() {
  auto& world = World();
  for (b2Fixture* f : fixtures_) {
    // Both this call and the wake-up below must precede DestroyFixture, which frees the fixture
    // and removes its contacts from the body's list.
    world.ForgetFixture(f);
    // Whatever rests on the old shape must look again at the new one.
    for (b2ContactEdge* e = body_->GetContactList(); e; e = e->next)
      if (e->contact->GetFixtureA() == f || e->contact->GetFixtureB() == f) e->other->SetAwake(true);
    body_->DestroyFixture(f);
  }
  fixtures_.clear();
}

// The shape may be a temporary of the caller, since Box2D clones it. The user data set here is
// what phys::ColliderOf reads back.
void Collider::AddFixture(const void* b2shape) {
  b2FixtureDef def;
  def.shape = static_cast<const b2Shape*>(b2shape);
  def.density = density;
  def.friction = friction;
  def.restitution = bounciness;
  def.isSensor = isTrigger_;
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  if (b2Fixture* f = body_->CreateFixture(&def)) fixtures_.push_back(f);
}

}  // namespace eng
