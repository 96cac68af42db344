#pragma once

namespace SkyscraperGame {

/// The rule that sinks a tower's base as the tower grows, so its top stays in view: with fewer
/// than two blocks the base rests at 0, otherwise at 142 units per block above the first.
/// Positions are the base's height (0 at rest, negative below); velocities are up-positive.
namespace TowerBase {

/// Where the base rests for a tower of n blocks (0 or below).
float Depth(int n);
/// True when a base at y rests for a tower of n blocks (within the tolerance of its depth).
bool AtRest(int n, float y);
/// The base's velocity for the next step of dt seconds: towards its depth at the floor speed,
/// never past it, and speeding up downwards no faster than the floor acceleration.
float Velocity(int n, float y, float currentVelocity, float dt);

}  // namespace TowerBase
}  // namespace SkyscraperGame
