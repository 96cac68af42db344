#pragma once
#include <array>

#include "engine/base/Vec2.h"

namespace NinjaEscapeGame {

/// Every tuning value of ninja escape, under the names the template gives them. Positions are
/// in the play field's units: its origin is the middle line at the screen's centre, red's half
/// below (y < 0), blue's above.
struct Tuning {
  int startLife = 3;
  // The course.
  float moveSpeed = 460;        ///< the first speed, units per second
  int speedChangeNum = 5;       ///< segments passed per speed step
  float speedChangeGain = 0.25f;
  float maxSpeed = 2000;
  float sceneWidth = 1125;      ///< one course segment
  int startScenes = 7;

  // The ninjas.
  float floorY = 650;           ///< red's floor is at -floorY, blue's at +floorY
  float jumpTime = 0.3f;        ///< a flip between floor and middle line
  float wdTime = 0.5f;          ///< invincible after a hit
  float blinkTime = 0.1f;       ///< the pictures blink at this pace meanwhile
  float deathY = 1800;          ///< a dead ninja falls to ±deathY...
  float deathTime = 1.5f;       ///< ...over this long, then the game ends
  float roleX = -300;           ///< where both ninjas run, from the screen's centre
  eng::Vec2 roleSize{150, 170};
  eng::Vec2 roleBoxSize{90, 130};  ///< the body's sensor

  // The computer's flips (blue), by difficulty: distances are divided by the current speed.
  std::array<float, 3> aiNormalDistance{200, 100, 50};
  std::array<float, 3> aiRandomChance{0.3f, 0.15f, 0.05f};
  std::array<int, 3> aiRandomDistance{400, 200, 100};
  float markerLead = 0.3f;      ///< a flip marker sits this long of travel...
  float markerGap = 20;         ///< ...plus this far before its obstacle
  /// The description's marker is 10 wide; at the top speed a 20 fps frame moves the course 100
  /// units, which could step over it, so its sensor is 40 wide.
  eng::Vec2 markerBox{40, 300};

  // Decorations.
  float rotationSpeed = 600;    ///< a throwing star, degrees per second
  float hpSpeed = 1;            ///< a heart's pulse, scale per second
  float hpMin = 0.9f, hpMax = 1;

  // Layout.
  float beamHeight = 26;        ///< the middle line's beam
  float scoreDistance = 1090;
};
inline constexpr Tuning kTuning;

}  // namespace NinjaEscapeGame
