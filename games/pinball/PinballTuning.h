#pragma once
#include <array>

#include "engine/base/Color.h"

namespace PinballGame {

/// Every tuning value of pinball in one place. Lengths are canvas units of the field
/// (`cellBoxRt`), whose origin is its centre with y towards blue.
struct PinballTuning {
  // --- a bout
  int bulletNumMin = 18;  ///< balls every side gets per turn: bulletNumMin ... bulletNumMax
  int bulletNumMax = 24;

  // --- the layout: 8 columns, 5 rows per side mirrored across the middle
  int columnCount = 8;
  float columnStep = 119;
  float columnFirst = -416.5f;
  int rowCount = 5;
  float rowStep = 119;
  float rowFirst = 296;  ///< distance of row 0 from the middle
  int addRowCountMin = 2;  ///< how many of addRowCandidates are drawn (a 5 names no row)
  int addRowCountMax = 3;
  std::array<int, 4> addRowCandidates{2, 3, 4, 5};
  int row0BoxesMin = 5, row0BoxesMax = 7;
  int row1BoxesMin = 6, row1BoxesMax = 8, row1BoxesMaxWithAdd = 7;
  int rowBoxesMin = 6, rowBoxesMax = 7;  ///< rows 2 to 4
  int boxValueMin = 5, boxValueMax = 30;
  int addValueMin = 1, addValueMax = 9;

  // --- a turn
  float panelRest = 370;  ///< the turn panels wait this far from the middle, out of sight
  float panelMoveSeconds = 0.5f;
  float tintSeconds = 1;
  float ownRowsAlpha = 0.1f;
  float targetRowsAlpha = 1;

  // --- the launcher
  float shootInterval = 0.3f;   ///< a ball every this many seconds
  float shootTimeStart = 0.5f;  ///< above the interval, so the first ball goes at the next frame
  float aimMin = 20;            ///< degrees from the side's end wall
  float aimMax = 160;
  float aimWrapBelow = -90;  ///< pointer angles below this count as past aimMax
  float keyTurnSpeed = 80;   ///< degrees per second while a direction key is held
  float rayLength = 2000;
  float lineWidth = 24;
  float lineShorten = 40;  ///< the aim lines stop short of what they hit
  float line2Drop = 24;

  // --- the computer: r in degrees from straight at red
  std::array<float, 3> aiSpread{15, 30, 70};  ///< easy, normal, hard: r in [-spread, spread]
  float aiHardBiasChance = 0.7f;  ///< hard: chance of an angled shot, |r| in [40, 70]
  float aiHardBiasMin = 40;
  float aiHardBiasMax = 70;

  // --- balls. The speed is field units per second; the body speed meant for another unit
  // scale (100 per physics step) was tuned so a stream of balls crosses the field in about a
  // second and stays easy to follow at 30 frames per second.
  float speed = 1700;
  float ballRadius = 20;
  float ballLife = 3;  ///< seconds without touching a box before a ball ends
  int trailPoints = 7;

  // --- field and look
  float fieldHalfWidth = 500;   ///< inside the walls
  float fieldHalfHeight = 1120;
  float fieldScale = 0.84f;     ///< keeps the frame clear of the exit button on the left edge
  float frameWidth = 26;
  float wallThickness = 160;    ///< colliders reach well outside the frame so nothing slips through
  float boxSize = 108;
  float addBoxRadius = 44;
  float launcherInset = 78;     ///< the barrel's pivot, from the end wall
  float barrelLength = 118;
  float turnBandHalf = 236;     ///< the middle band in which a turn panel shows
  float scoreBadgeDistance = 1090;
  eng::Color redColor = eng::Color::Rgb255(245, 164, 159);
  eng::Color blueColor = eng::Color::Rgb255(159, 205, 245);
  eng::Color startColor = eng::Color::Rgb255(236, 232, 226);
};

inline constexpr PinballTuning kTuning;

}  // namespace PinballGame
