#pragma once
#include <array>

#include "engine/base/Vec2.h"

namespace KnifeGame {

/// A closed range of whole numbers, drawn uniformly.
struct CountRange {
  int min, max;
};

/// Every tuning value of the knife game in one place. Positions are in canvas units in the
/// game area, origin at the stake's centre, y up; red throws from below, blue from above.
/// Difficulty tables are indexed by `GameMg.GameMode` (easy, normal, hard); the computer
/// always plays blue.
struct Tuning {
  int WinScore = 20;        ///< the game ends after a stage in which a side reached it
  int KnivesPerStage = 7;   ///< knife icons per clip

  /// Preset knives of neither side by stage (the last entry holds for every later stage).
  std::array<CountRange, 4> PresetKnives{CountRange{0, 0}, CountRange{1, 2}, CountRange{2, 4}, CountRange{3, 5}};

  // Knives. The knife's own origin is its point; a flying knife's collider covers the blade,
  // a stuck one's the part that stands out of the stake, where the next knives bounce off it.
  float speed = 4000;             ///< canvas units per second, flying and bouncing
  float ReadyY = 530;             ///< the ready knife's point, below (red) or above (blue) the centre
  float LeaveY = 1500;            ///< a bouncing knife beyond this is gone
  float NextKnifeDelay = 0.2f;    ///< after a throw, before the next ready knife
  float ClipEndDelay = 1.5f;      ///< after a clip's last knife resolved, before its end counts
  float KnifeLength = 300;
  float KnifeWidth = 64;
  float Embed = 40;               ///< how deep a stuck knife's point sits inside the rim
  eng::Vec2 ShootColliderOffset{0, -80};
  eng::Vec2 ShootColliderSize{44, 160};
  eng::Vec2 HitColliderOffset{0, -170};
  eng::Vec2 HitColliderSize{44, 260};
  float ReboundTurnRed = -30;     ///< degrees a bouncing knife turns to
  float ReboundTurnBlue = 150;
  float ReadyPopTime = 0.18f;     ///< a new ready knife grows into the hand

  // The stake.
  int rotationSpeed = 100;        ///< degrees per second, counter-clockwise when positive
  float changeTime = 5;           ///< seconds between changes of direction
  float StakeRadius = 220;
  float HaloRadius = 330;
  float SlideX = 1200;            ///< where the stake slides out to and comes back from
  float SlideTime = 1;
  eng::Vec2 ShakePunch{10, 0};
  float ShakeTime = 0.4f;
  int ShakeVibrato = 10;
  float ShakeElasticity = 1;
  int PresetAngleStep = 30;       ///< preset knives sit on twelve angles 0, 30, ... 330

  // The computer (blue).
  std::array<float, 3> aiGain{0.7f, 0.8f, 1.0f};       ///< chance of aiming to stick
  std::array<float, 3> aiDelayTime{1.0f, 0.5f, 0.5f};  ///< seconds before it may throw
  float aiFailMaxTime = 2;        ///< aiming to fail, it throws anyway after this long
  /// Aiming to stick, it throws anyway after this long: on a crowded stake its zone may never
  /// be empty, and a computer that never throws would never let the game end.
  float aiHitMaxTime = 3;
  // Its two sensing zones beside blue's throwing line, from where stuck knives come: angles in
  // degrees from straight up towards the zone's side, radii from the stake's centre.
  float ZoneFromDeg = -2;
  float ZoneToDeg = 22;
  float ZoneInner = 250;
  float ZoneOuter = 430;

  // Effects.
  float HitAniTime = 0.45f;
  float FailAniTime = 0.4f;
  float HitAniSize = 300;
  float BadgePunch = 0.18f;       ///< a score badge swells by this much on a point

  // Layout of the score badges and the clip's icons (red's; blue's are turned half a turn).
  float ScoreBadgeX = 290;
  float ScoreBadgeY = 1010;
  float IconFirstX = -470;
  float IconPitch = 50;
  float IconY = -1010;
  eng::Vec2 IconSize{40, 124};
};
inline constexpr Tuning kTuning;

}  // namespace KnifeGame
