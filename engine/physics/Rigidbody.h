#pragma once
#include <optional>

#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"

namespace eng {

enum class BodyType { Static, Kinematic, Dynamic };

/// A body that moves its node. Velocities are in canvas units per second; the node's
/// transform and the body stay in step both ways (moving the node teleports the body).
/// A collider without a Rigidbody on its node or an ancestor gets a static body of its own.
/// Settings made before the body exists (while a template is built) are kept and applied
/// when it is created.
class Rigidbody : public Component {
 public:
  explicit Rigidbody(BodyType type = BodyType::Dynamic) : type_(type) {}
  ~Rigidbody() override;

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
  void AddImpulse(Vec2 impulse);  ///< canvas units: mass * units/s
  void AddTorque(float torque);   ///< physics units: mass * physics units^2 / s^2
  float mass() const;
  /// Fixes the mass whatever the colliders' density (0 = from density, the default).
  void SetMass(float mass);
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
  float mass_ = 0;
  Vec2 velocity_{};             ///< kept while there is no body
  float angularVelocity_ = 0;   ///< degrees per second, kept while there is no body
  std::optional<Vec2> moveTarget_;
  std::optional<float> moveRotation_;
};

/// A fixed joint: keeps this body attached to another at their current relative pose.
/// The joint lives while this component is enabled and both bodies exist; it comes back
/// (at the pose of that moment) when a body it lost is re-created.
class FixedJoint : public Component {
 public:
  ~FixedJoint() override;
  Ref<Rigidbody> connectedBody;
  void Connect(Rigidbody* other);
  void Break();
  bool connected() const { return joint_ != nullptr; }
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend struct PhysicsWorld::Impl;
  void Link();
  void Unlink();
  void* joint_ = nullptr;
};

}  // namespace eng
