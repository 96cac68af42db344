#pragma once
#include <array>

#include "engine/base/Vec2.h"

namespace MazeGame {

/// Every tuning value of the maze. Positions are in the maze's own units: origin at its
/// centre, x right, y up; the maze is drawn at one canvas unit per maze unit. Tables of three
/// are indexed by `GameMg.GameMode` (easy, normal, hard); the computer always steers blue.
struct Tuning {
  // Penguins. Bodies move in canvas units, so the template's speeds (meant for world units of
  // a hundred canvas units) are scaled up; each keeps its name.
  float force = 1800;         ///< push per physics step at full stick (a top speed of force / linearDrag)
  float linearDrag = 5;       ///< how soon a let-go penguin stops sliding (1/5 s)
  float rotationSpeed = 6;    ///< turning: the share of the way per step is step time × this
  /// The computer's speed. The description has one value for every level; the three levels
  /// play apart by it. With its pause at every waypoint the hard one finishes about as soon
  /// as a good player, who tops out at 360.
  std::array<float, 3> aiSpeed{240, 330, 450};
  float hurtForce = 520;      ///< knock-back: the speed a trap gives a penguin, away from its centre
  float hurtTime = 1;         ///< seconds in Hurt before the penguin steers again
  float aiDelayRun = 0.8f;    ///< the computer's pause at each waypoint and after backing off
  float aiArriveDistance = 50;
  int aiStuckSteps = 200;     ///< physics steps against walls before the computer backs off
  float moveSoundGap = 0.35f; ///< the waddle is heard at most this often per penguin

  // Spike traps: how long each state lasts before the next.
  float thornOffTime = 1.7f;
  float thornPlayOnTime = 0.3f;
  float thornOnTime = 1.7f;
  float thornPlayOffTime = 0.3f;

  // Sliding bars.
  float speed = 95;           ///< canvas units per second (the template's 2 was in world units)

  // The mazes: a grid of 4 x 8 cells; the waypoint tables sit in its corridors.
  int columns = 4, rows = 8;
  eng::Vec2 cellSize{210, 200};
  float wallThickness = 24;
  float penguinRadius = 26;   ///< the body; the picture is drawn larger
  float penguinSize = 84;
  float trapSize = 112;       ///< wide enough that a raised trap closes its corridor
  eng::Vec2 barSize{64, 30};  ///< along its travel, across it: short enough that a penguin passes it at the far end of its sweep
  float destinationRadius = 46;

  /// Start positions by maze, red then blue. Maze 0's red start is moved 40 to the left of
  /// the description's (343, 111), which stood the two penguins almost on top of each other.
  std::array<std::array<eng::Vec2, 2>, 3> startPositions{{
      {{{303, 111}, {368, 111}}},
      {{{171, 705}, {296, 705}}},
      {{{70, 705}, {-50, 705}}},
  }};

  // Layout on the canvas: the maze in the middle, each side's stick over its own half.
  float scoreDistance = 1010;
  float padDistance = 1010;   ///< the stick hint pads, from the centre line
  float padX = 300;
  float stickRadius = 110;
  float stickKnobRadius = 50;
  float padSize = 230;
};
inline constexpr Tuning kTuning;

}  // namespace MazeGame
