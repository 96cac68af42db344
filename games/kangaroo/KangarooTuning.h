#pragma once
#include <array>

#include "engine/base/Vec2.h"

namespace KanGarooGame {

/// World units of the course: the camera shows ten of them across the canvas height, so
/// 243.6 canvas units make one. The course's numbers (leap length, piece sizes, view ranges)
/// are given in these units and converted once, here.
inline constexpr float kWorldUnit = 2436.f / 10.f;
inline constexpr float ToCanvas(float world) { return world * kWorldUnit; }
inline constexpr float ToWorld(float canvas) { return canvas / kWorldUnit; }

/// World units per size unit of a piece.
struct GameEnv {
  static constexpr float GameScale = 0.5f;
};

/// A closed range of whole numbers, drawn uniformly.
struct IntRange {
  int min, max;
};

/// Every tuning value of the kangaroo race. Lengths are world units in a side's own frame,
/// where the pair travels toward +x and up is away from that side's player (blue's frame is
/// red's turned half a turn), unless they say canvas units.
struct Tuning {
  int MaxTime = 60;                  ///< seconds on the clock
  int winLead = 4;                   ///< a lead of this many points ends the race
  float dieDelay = 0.5f;             ///< from the gap contact to the end of the race
  float tieRestartDelay = 1;         ///< a tied clock waits this long before it starts again

  // The leap (KangarooJump).
  float jumpDistance = 1.8f;         ///< a full leap lands this far beyond the partner
  /// The arc takes 0.35 s on a phone; on this canvas's larger view a 0.5 s arc leaves a
  /// player time to see the gap coming and drop short of it, and the tap window stays tight.
  float jumpTimeOne = 0.5f;
  float jumpOneAngle = 180;          ///< degrees swept round the partner by a full arc
  float jumpAniTime = 0.6f;          ///< the wind-up before take-off
  float dropTime = 0.6f;             ///< a drop from the arc's start would take this long
  float slideFollow = 0.1f;          ///< share of the way a fallen pair's partner slides each frame
  /// The leap's progress curve: a quick take-off that eases into the landing, so a player
  /// can judge where to drop. Slopes are value per unit of progress.
  float curveTakeOffSlope = 1.5f;
  float curveLandingSlope = 0.6f;

  // The course (GoundData, GroundMgr).
  int lateEntries = 100;             ///< from this many random entries on, the later ranges
  IntRange groundEarly{100, 299}, groundLate{50, 139};  ///< half the entry (size x 50)
  IntRange spaceEarly{50, 99}, spaceLate{50, 109};
  /// The opening course, size x 100 per entry, gaps negative: a long first piece for the pair,
  /// then short hops that teach the drop.
  std::array<int, 7> standardMapData{1000, -120, 460, -160, 380, -140, 520};
  float spaceWidthDivisor = 2.434783f;  ///< a gap reports its size over this as its width
  float viewRanges = 3;              ///< pieces are laid and dropped this many view half-widths away

  // Scrolling (GroundPosition).
  float scrollFollow = 0.25f;        ///< share of the remaining way moved each physics step
  float scrollDone = 0.05f;          ///< closer than this the scroll has ended

  // The computer (JumpAi), by difficulty (easy, normal, hard): it does not drop when a draw
  // from [0, 100] is at most the threshold.
  std::array<float, 3> missThreshold{25, 15, 5};
  float aiDelayMax = 1;              ///< the next leap comes 0 ... this many seconds after a scroll

  // Layout, canvas units in a side's frame (origin at the middle of its half of the screen).
  float groundY = -250;              ///< the top of the ground
  float restX = -180;                ///< the container's resting x: the pair's midpoint
  float startGap = 1.1f;             ///< world units between the two kangaroos at the start
  float groundDepth = 240;           ///< a ground piece's drawn depth below its top
  float groundColliderDepth = 60;
  eng::Vec2 kangarooSize{190, 210};  ///< the drawn kangaroo, feet at its pivot
  eng::Vec2 footSize{30, 24};        ///< the sensor at the feet that meets the pieces
  /// A gap's trigger stops this far short of either edge, so feet on the very lip of the
  /// ground stand.
  float spaceInset = 16;
  eng::Vec2 tapHintAt{430, -500};    ///< the tap hint in the side's bottom right corner
  float tapHintSize = 150;
  int tickSeconds = 5;               ///< the clock ticks and pulses over its last seconds
  float scoreBadgeX = 400;           ///< the score badges from the screen centre, red's side
  float scoreBadgeY = 190;
};

inline constexpr Tuning kTuning;

}  // namespace KanGarooGame
