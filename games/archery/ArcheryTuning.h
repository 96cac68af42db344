#pragma once
#include <array>
#include <cstdint>

#include "engine/base/Vec2.h"

namespace ArcheryGame {

/// How the wheel moves during a map: `None` stands still, `Always` sweeps from the start angle
/// to the end angle again and again (jumping back), `Loop` sweeps to and fro.
enum class RotateType : int32_t { None = 0, Always = 1, Loop = 2 };

/// A whole number of milliseconds drawn from min to max, both included.
struct MsRange {
  int min, max;
};

/// One wheel motion of the template: `Angle` x is the start and y the end of a sweep in
/// degrees (counter-clockwise when positive), `AngleTime` the seconds per sweep; `eased` sweeps
/// slow at both ends, otherwise at an even pace.
struct MotionData {
  RotateType RoType;
  eng::Vec2 Angle;
  float AngleTime;
  bool eased;
};

/// One target layout: the targets' places on the wheel (wheel-local, wheel at rest).
struct LayoutData {
  int count;
  std::array<eng::Vec2, 8> ItemsAnchorPos;
};

/// Every tuning value of archery in one place. Positions are canvas units from the middle of
/// the screen, y up; red's bow is at the bottom edge, blue's at the top. Difficulty tables are
/// indexed by `GameMg.GameMode` (easy, normal, hard); the computer always plays blue.
struct Tuning {
  int WinScore = 60;             ///< the game ends at the start of a map once a side has it
  int count = 3;                 ///< arrows per side and map
  int NextMapDelayMs = 1000;     ///< from the end of a map to the next one

  // Arrows. Tuned: at 2600 units per second an arrow crosses from the bow to the wheel in a
  // third of a second, so a turning target is hit where a player sees it. It moves on the
  // fixed steps (52 units a step), shorter than its head's collider, so it never skips a target.
  float MoveSpeed = 2600;
  float lifeTime = 5;            ///< seconds of flight before an arrow counts as spent
  float ArrowLength = 250;
  float ArrowWidth = 44;
  eng::Vec2 ArrowColliderSize{18, 120};  ///< the head end of the shaft
  float ArrowColliderFromNock = 190;     ///< centre of that collider along the shaft

  // The bow, in its own space with the arrow pointing up; the string's middle is pulled down.
  float BowY = 960;              ///< distance of the bow's pivot from the middle of the screen
  eng::Vec2 BowSize{330, 170};
  eng::Vec2 startPoint{-150, -45};
  eng::Vec2 endPoint{150, -45};
  float normalY = -45;           ///< the string's middle at rest
  float MaxY = -165;             ///< the string's middle fully drawn
  float ChordWidth = 5;
  float BowFollow = 0.2f;        ///< share of the way the bow turns towards its aim each step
  float DrawTime = 0.25f;        ///< the string drawn back
  float ReleaseTime = 0.1f;      ///< the string snapping forward to -0.1 ...
  float ReleaseOver = -0.1f;
  float SettleTime = 0.1f;       ///< ... and settling back to rest
  // Keys: the side's left and right keys swing the aim, its action key draws and releases.
  float KeyTurnSpeed = 75;       ///< degrees per second
  float KeyAimLimit = 75;        ///< degrees either side of straight ahead

  // The pack's arrows beside the bow, in the side's own space (blue's is turned half a turn).
  eng::Vec2 PackFirst{-400, -1010};
  float PackPitch = 62;
  eng::Vec2 PackArrowSize{36, 150};

  // The wheel.
  float WheelRadius = 440;
  float TargetSize = 124;        ///< diameter of a target's picture
  float TargetRadius = 58;       ///< its trigger
  std::array<LayoutData, 6> levelsData{{
      // a ring of six
      {6, {{{0, 300}, {260, 150}, {260, -150}, {0, -300}, {-260, -150}, {-260, 150}}}},
      // a bar of five across the middle: turned upright, one arrow can take them all
      {5, {{{-300, 0}, {-150, 0}, {0, 0}, {150, 0}, {300, 0}}}},
      // a cross
      {5, {{{0, 0}, {270, 0}, {-270, 0}, {0, 270}, {0, -270}}}},
      // two rows of three
      {6, {{{-210, 140}, {0, 140}, {210, 140}, {-210, -140}, {0, -140}, {210, -140}}}},
      // a triangle round a bull
      {4, {{{0, 0}, {0, 300}, {-260, -150}, {260, -150}}}},
      // a spiral of seven
      {7, {{{60, 0}, {72, 86}, {-27, 152}, {-170, 98}, {-219, -80}, {-84, -230}, {150, -260}}}},
  }};
  std::array<MotionData, 6> rotateData{{
      {RotateType::None, {0, 0}, 1, false},
      {RotateType::Loop, {0, 90}, 2.4f, true},
      {RotateType::Loop, {0, -90}, 2.4f, true},
      {RotateType::Always, {0, 360}, 8, false},
      {RotateType::Always, {0, -360}, 7, false},
      {RotateType::Loop, {0, 180}, 3.6f, true},
  }};

  // The computer archer (blue). A target counts as on an aim line within disRate x
  // ScanDistance canvas units of it.
  std::array<float, 3> disRate{1.5f, 1.0f, 0.8f};
  std::array<MsRange, 3> ReactionMs{{{500, 999}, {100, 499}, {0, 99}}};
  float ScanDistance = 106;
  eng::Vec2 ScanStart{-1, -1};   ///< the fan runs from down-left ...
  eng::Vec2 ScanEnd{1, -1};      ///< ... to down-right
  float scanStep = 5;            ///< degrees between two aim lines
  float scanTargetStep = 15;     ///< degrees between two wheel angles tried
  float PredictStep = 0.02f;     ///< seconds between samples when it looks ahead at the wheel

  // Effects and layout.
  float HitEffectTime = 0.45f;
  float HitEffectSize = 260;
  eng::Vec2 ScoreBadgeAt{380, -1050};  ///< red's badge; blue's is at the mirror point
};
inline constexpr Tuning kTuning;

}  // namespace ArcheryGame
