#pragma once
// Conversions between the game's canvas units and Box2D's physics units (internal).
#include <box2d/box2d.h>

#include "engine/base/Vec2.h"
#include "engine/physics/Physics.h"

namespace eng::phys {

inline b2Vec2 ToB2(Vec2 canvas) { return {canvas.x / kPhysicsScale, canvas.y / kPhysicsScale}; }
inline Vec2 FromB2(b2Vec2 p) { return {p.x * kPhysicsScale, p.y * kPhysicsScale}; }
/// Directions and normals carry no length, so they pass unscaled.
inline b2Vec2 DirToB2(Vec2 d) { return {d.x, d.y}; }
inline Vec2 DirFromB2(b2Vec2 d) { return {d.x, d.y}; }

}  // namespace eng::phys
