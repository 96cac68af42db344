#pragma once
#include <array>

#include "engine/base/Vec2.h"

namespace ShootGame {

/// One gliding target of a side: its row's height (from the middle of the screen, in the
/// side's own space), the points it is worth, its sweep and its size.
struct TargetData {
  float y;
  int score;
  float moveTime;  ///< seconds per sweep
  float xSize;     ///< sweep width, canvas units
  float size;      ///< diameter
};

/// Every tuning value of the shooting gallery in one place. Positions are canvas units from the
/// middle of the screen in red's space, y up; blue's side is the same turned half a turn.
/// The template's speeds were in world units of an orthographic camera 10 units tall; here one
/// such unit is 243.6 canvas units (2436 / 10).
struct Tuning {
  float playTime = 60;       ///< seconds
  float TimeBarWidth = 1110;

  // The gun swings to and fro on its own.
  float rotateTime = 1.6f;   ///< seconds per swing
  float startAngle = -55;    ///< degrees from straight ahead, counter-clockwise positive
  float endAngle = 55;
  int MaxBulletCount = 5;
  float RecoverTime = 1;     ///< seconds per shot back in the magazine
  float EmptyPause = 2;      ///< the computer waits this long after emptying its magazine
  float AiShotGap = 0.3f;    ///< and this long after any other shot
  eng::Vec2 GunPivot{0, -1010};
  float MuzzleLength = 190;
  eng::Vec2 GunSize{120, 260};

  // Shots. Tuned from the template's 2 world units per second (487 canvas units) to 1100, so a
  // shot reaches the far row in about half a second and leading a target stays a skill rather
  // than a wait. They move on the fixed steps, 22 units a step, less than any wall is thick.
  float volecity = 1100;
  float ShotRadius = 16;

  // Three rows of targets per side: near and easy to far, small and quick.
  std::array<TargetData, 3> targets{{{-640, 1, 3.4f, 860, 150},
                                     {-440, 2, 2.5f, 700, 120},
                                     {-250, 3, 1.7f, 560, 92}}};

  // Walls: along the middle and up both edges of the side's half.
  float WallThickness = 60;
  float MiddleWallY = -40;

  // The computer (blue): a wild shot per check, by difficulty (easy, normal, hard), and how
  // close its line must come to where a target will be (0.2 world units).
  std::array<float, 3> shootRange{0.3f, 0.2f, 0.05f};
  float distance = 48.7f;

  // Effects, sounds and layout.
  float DeltaLife = 5;       ///< seconds before a burst is gone
  float DeltaAnimTime = 0.45f;
  float DeltaSize = 220;
  float audioVolume = 0.8f;
  eng::Vec2 FireButtonAt{360, -1040};
  float FireButtonSize = 230;
  eng::Vec2 BulletFirst{150, -1150};  ///< the magazine's first shot, left of the fire button
  float BulletPitch = 34;
  eng::Vec2 BulletSize{24, 60};
  eng::Vec2 ScoreBadgeAt{-380, -1060};
  float TimeBarHeight = 26;
};
inline constexpr Tuning kTuning;

}  // namespace ShootGame
