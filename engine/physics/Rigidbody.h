#pragma once
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"

namespace eng {

enum class BodyType { Static, Kinematic, Dynamic };

/// A body that moves its node. Velocities are in canvas units per second; the node's
/// transform and the body stay in step both ways (moving the node teleports the body).
/// A collider without a Rigidbody on its node or an ancestor gets a static body of its own.
class Rigidbody : public Component {
 public:
  explicit Rigidbody(BodyType type = BodyType::Dynamic) : type_(type) {}

  BodyType type() const { return type_; }
  void SetType(BodyType t);
  Vec2 velocity() const;
  void SetVelocity(Vec2 v);
  float angularVelocity() const;  ///< degrees per second
  void SetAngularVelocity(float degPerSec);
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float s);
  void SetLinearDrag(float d);
  void SetAngularDrag(float d);
  void SetFixedRotation(bool f);
  void SetBullet(bool b);
  void AddForce(Vec2 force);    ///< canvas units: mass * units/s^2
  void AddImpulse(Vec2 impulse);
  void AddTorque(float torque);
  float mass() const;
  void Sleep();
  void WakeUp();
  bool IsAwake() const;
  /// Moves a kinematic body to the position over the next step.
  void MovePosition(Vec2 world);
  void MoveRotation(float worldDeg);
  b2Body* body() const { return body_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend struct PhysicsWorld::Impl;
  BodyType type_;
  b2Body* body_ = nullptr;
  float gravityScale_ = 1, linearDrag_ = 0, angularDrag_ = 0.05f;
  bool fixedRotation_ = false, bullet_ = false;
};

/// A fixed joint: keeps this body attached to another at their current relative pose.
class FixedJoint : public Component {
 public:
  Ref<Rigidbody> connectedBody;
  void Connect(Rigidbody* other);
  void Break();
  void OnDisable() override;

 private:
  void* joint_ = nullptr;
};

}  // namespace eng
