/*
 * Keeps body settings in members as well as in the b2Body, so they hold while no body exists.
 * Setters write the member first and forward the value if there is a body; velocity and mass are
 * read back from the body, since the simulation changes them. Enabling the component attaches it
 * to the world, and disabling or destroying it detaches it. Forces, impulses and torques are not
 * stored, so without a body they are dropped.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/Engine.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Box2dGlue.h"

namespace eng {

using phys::FromB2;
using phys::ToB2;

namespace {

PhysicsWorld::Impl& World() { return Engine::Get().physics().impl(); }

}  // namespace

// World() goes through the engine, so a component that outlives the engine must not reach for it.
Rigidbody::~Rigidbody() {
  if (body_ && Engine::Exists()) World().DetachRigidbody(*this);
}

void Rigidbody::Awake() {}
void Rigidbody::OnEnable() { World().AttachRigidbody(*this); }
void Rigidbody::OnDisable() { World().DetachRigidbody(*this); }
void Rigidbody::OnDestroy() { World().DetachRigidbody(*this); }

void Rigidbody::SetType(BodyType t) {
  type_ = t;
  if (!body_) return;
  body_->SetType(ToB2(t));
  // Box2D recomputes mass from the fixtures when a body's type changes, which would lose a fixed
  // mass.
  PhysicsWorld::Impl::ApplyMass(*this);
}

Vec2 Rigidbody::velocity() const { return body_ ? FromB2(body_->GetLinearVelocity()) : velocity_; }

void Rigidbody::SetVelocity(Vec2 v) {
  velocity_ = v;
  if (body_) body_->SetLinearVelocity(ToB2(v));
}

float Rigidbody::angularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * kRad2Deg : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(float degPerSec) {
  angularVelocity_ = degPerSec;
  if (body_) body_->SetAngularVelocity(degPerSec * kDeg2Rad);
}

void Rigidbody::SetGravityScale(float s) {
  gravityScale_ = s;
  if (!body_) return;
  body_->SetGravityScale(s);
  // Box2D does not integrate sleeping bodies, so a resting one would ignore the new scale until
  // something woke it.
  body_->SetAwake(true);
}

void Rigidbody::SetLinearDrag(float d) {
  linearDrag_ = d;
  if (body_) body_->SetLinearDamping(d);
}

void Rigidbody::SetAngularDrag(float d) {
  angularDrag_ = d;
  if (body_) body_->SetAngularDamping(d);
}

void Rigidbody::SetFixedRotation(bool f) {
  fixedRotation_ = f;
  if (body_) body_->SetFixedRotation(f);
}

void Rigidbody::SetBullet(bool b) {
  bullet_ = b;
  if (body_) body_->SetBullet(b);
}

void Rigidbody::AddForce(Vec2 force) {
  if (body_) body_->ApplyForceToCenter(ToB2(force), true);
}

void Rigidbody::AddImpulse(Vec2 impulse) {
  if (body_) body_->ApplyLinearImpulseToCenter(ToB2(impulse), true);
}

void Rigidbody::AddTorque(float torque) {
  if (body_) body_->ApplyTorque(torque, true);
}

float Rigidbody::mass() const { return body_ ? body_->GetMass() : mass_; }

void Rigidbody::SetMass(float m) {
  mass_ = m;
  if (!body_) return;
  // Zero or less hands the mass back to the fixtures' density.
  if (m > 0) PhysicsWorld::Impl::ApplyMass(*this);
  else body_->ResetMassData();
}

void Rigidbody::Sleep() {
  if (body_) body_->SetAwake(false);
}

void Rigidbody::WakeUp() {
  if (body_) body_->SetAwake(true);
}

bool Rigidbody::IsAwake() const { return body_ && body_->IsAwake(); }

// Only records the target; a later call before the next step replaces it.
void Rigidbody::MovePosition(Vec2 world) { moveTarget_ = world; }
void Rigidbody::MoveRotation(float worldDeg) { moveRotation_ = worldDeg; }

}  // namespace eng
