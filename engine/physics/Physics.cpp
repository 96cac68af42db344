#include "engine/physics/Physics.h"

#include <box2d/box2d.h>

namespace eng {

struct PhysicsWorld::Impl {};

PhysicsWorld::PhysicsWorld() : world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))), impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;
void PhysicsWorld::Step(float dt) { world_->Step(dt, 8, 3); }
void PhysicsWorld::ResetSettings() { world_->SetGravity(b2Vec2(0, -9.81f)); }

}  // namespace eng
