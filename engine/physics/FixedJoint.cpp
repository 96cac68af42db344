/*
 * Welds this node's Rigidbody to another one for as long as the component is enabled. joint_ is
 * set only while a Box2D joint exists, and Link does nothing when one exists or a body is missing,
 * so it can be called again whenever a body appears.
 */
#include <box2d/box2d.h>

#include "engine/Engine.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

FixedJoint::~FixedJoint() {
  if (!Engine::Exists()) return;
  Unlink();
  Engine::Get().physics().impl().RemoveJoint(this);
}

void FixedJoint::Connect(Rigidbody* other) {
  Unlink();
  connectedBody = other;
  Link();
}

void FixedJoint::Break() {
  Unlink();
  connectedBody.Reset();
}

void FixedJoint::OnEnable() {
  // Registered even if Link finds no body yet, so that attaching a Rigidbody later can try again.
  Engine::Get().physics().impl().AddJoint(this);
  Link();
}

void FixedJoint::OnDisable() {
  Unlink();
  Engine::Get().physics().impl().RemoveJoint(this);
}

void FixedJoint::Link() {
  if (joint_ || !isActiveAndEnabled()) return;
  Rigidbody* own = node()->GetComponent<Rigidbody>();
  Rigidbody* other = connectedBody.get();
  if (!own || !other || own == other || !own->body() || !other->body()) return;
  b2WeldJointDef def;
  // Anchored at this body's origin: the pose between the two is kept as it is now.
  def.Initialize(own->body(), other->body(), own->body()->GetPosition());
  // Lets the destruction listener find this component and clear joint_ when Box2D removes the
  // joint along with a body.
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  joint_ = Engine::Get().physics().world()->CreateJoint(&def);
}

void FixedJoint::Unlink() {
  if (!joint_) return;
  Engine::Get().physics().world()->DestroyJoint(static_cast<b2Joint*>(joint_));
  joint_ = nullptr;
}

}  // namespace eng
