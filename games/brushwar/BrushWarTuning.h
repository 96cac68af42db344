#pragma once
#include <array>

namespace BrushWarGame {

/// Every tuning value of brush war. Positions are canvas units from the lower-left corner of
/// the paint canvas, x right, y up.
struct Tuning {
  int GameTime = 50;

  // Brushes.
  float MoveSpeedMax = 750;
  /// The share of the way to the wanted heading turned per second of frame time (the turn of
  /// a person's brush is taken on frame time too, so it steers alike at 20 and 60 fps).
  float RotationSpeed = 15;
  float scaleTimeMax = 5;
  float speedTimeMax = 5;
  float BigScale = 2;

  // The computer: reaction delay to a power-up (easy, normal, hard), and its wandering.
  std::array<float, 3> delayTime{1.5f, 0.5f, 0};
  float WanderEvery = 1;        ///< seconds between looks at the edges
  float WanderFresh = 4;        ///< a fresh target after this long in any case
  float EdgeMargin = 80;        ///< near an edge: closer than this to any side
  float TargetMargin = 100;     ///< wander targets stay this far inside the canvas

  // Painting. Disc radii are shares of the canvas width, as the brush material's "_Radius".
  float Radius = 0.072f;
  float BigRadius = 0.144f;
  float BurstFrom = 0.05f;
  float BurstTo = 0.45f;
  float BurstStep = 0.05f;
  float BurstEvery = 0.025f;
  /// Stamps this far apart along a brush's path: 30 rather than 20, since with a disc of 75
  /// the rim stays within one paint pixel of round and a game needs a third fewer stamps.
  float _brushLerpSize = 30;
  float PaintScale = 0.5f;      ///< paint pixels per canvas unit

  // The grid that counts territory.
  float CellSize = 156;
  float CellOffsetX = 234;
  float CellOffsetY = 78;

  // Power-ups.
  float PropWait = 5;           ///< plus a random second
  float PropMargin = 100;
  float TakeDistance = 70;
  float TakenTime = 0.3f;
  float PropSize = 150;

  // Layout.
  float CanvasWidth = 1040;
  float CanvasHeight = 2080;
  float BrushWidth = 150;       ///< its head as wide as the paint it leaves
  float BrushHeight = 265;
  float StickZoneHeight = 1040; ///< each side's half of the canvas takes its finger
  float StickRadius = 120;
  float BadgeX = -330;          ///< red's score badge; blue's is the mirror image
  float BadgeY = -1135;
  float ClockX = 330;
};
inline constexpr Tuning kTuning;

}  // namespace BrushWarGame
