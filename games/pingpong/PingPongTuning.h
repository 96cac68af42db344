#pragma once
#include <array>

#include "engine/base/Vec2.h"

namespace PingPongGame {

/// Whole numbers from min to max, both included.
struct IntRange {
  int min, max;
};

/// A random whole number from one range, or (split) from either of two with even odds.
struct Spread {
  IntRange first;
  IntRange second;
  bool split;
};

/// Every tuning value of ping-pong in one place, named as the rules name them. Positions are
/// in the table's space: origin at its centre, y towards blue. Difficulty tables are indexed by
/// `GameMg.GameMode` (easy, normal, hard); the computer always plays blue.
///
/// The ball and the rackets move by code in canvas units, not as physics bodies, so the speeds
/// are those of the design canvas and need no change of scale.
struct PingPongTuning {
  // The table and the serve.
  eng::Vec2 BallTable{740, 1280};  ///< width and length
  float ballFallY = 200;           ///< distance from the net of the base landing point
  eng::Vec2 InitAiPoint{0, 800};   ///< the computer racket's home
  float serveY = 430;              ///< the serving side's ball sits this far from the net
  float nextServeDelay = 1;        ///< after a point
  float aiServeDelay = 1;          ///< before a computer serve
  int winScore = 7;

  // The ball.
  std::array<float, 3> speed{1200, 1400, 1600};
  float speedTwoPeople = 1500;
  float speedDefault = 1000;
  float shadowMaxOffset = 150;
  float shadowRestX = 60;      ///< the shadow's offset at ground level
  float reboundDist = 1000;    ///< how far the ball flies on after a bounce
  float scaleSmall = 0.3f;     ///< the ball image's scale at ground level is 1 - scaleSmall
  float arriveDist = 30;       ///< a ball this close to its target has reached it
  IntRange landingPull{220, 320};  ///< a landing point beyond a side is pulled to this far from the centre line
  float landingDepth = 150;    ///< a landing point lies at most ballFallY + this from the net
  float offScreenX = 900, offScreenY = 1500;
  IntRange blueAim{-20, 19};   ///< x of a person's blue stroke, near the centre line
  float aniTime = 0.2f;        ///< the stroke and bounce effects

  // The rackets.
  int maxYDist = 250;          ///< how close to the net a racket may come
  float hitMaxTime = 1;        ///< least time between two contacts of one racket with the ball
  float swipeTime = 0.1f;      ///< after a contact, the racket's movement bends the shot this long
  float keySpeed = 1500;       ///< a racket steered by keys, units per second

  // Swipe aiming.
  float swipeWideDx = 600;     ///< a sideways swipe wider than this may be a wild one
  float swipeWideChance = 0.1f;
  float swipeWideFactor = 1.2f;
  float swipeDeadDx = 40;      ///< narrower sideways swipes do not bend the shot
  float swipeGainX = 0.005f;
  float swipeReserve = 200;    ///< the forward push counts up to 640 - ballFallY - this
  float swipeDeadDy = 50;
  float swipeGainY = 0.002f;
  float swipeMaxY = 200;

  // The computer racket (blue).
  std::array<float, 3> aiGain{0.75f, 0.85f, 0.94f};  ///< chance to return a shot
  float aiGainDefault = 0.8f;
  std::array<float, 3> aiSPeed{1000, 1200, 1400};  ///< units per second
  float aiSPeedDefault = 950;
  /// The sideways offset of the computer's shots.
  std::array<Spread, 3> aiShot{Spread{{-100, 99}, {}, false}, Spread{{-220, 219}, {}, false},
                               Spread{{-200, -101}, {100, 199}, true}};
  Spread aiMiss{{-200, -101}, {100, 199}, true};  ///< a racket that will miss aims this far beside the ball
  IntRange aiLead{100, 199};   ///< it waits this far beyond where red's ball comes down
  float aiHomeSlack = 10;
  float aiStopDist = 20;
  float aiMaxY = 1200, aiMaxX = 600;

  // The look. The ball's parts are drawn at twice their size inside a half-scale box, so the
  // shadow offsets above read as canvas-sized.
  float ballBoxScale = 0.5f;
  float ballSize = 160;        ///< ball image, box units
  float shadowSize = 120;
  float ballRadius = 64;       ///< the ball's contact circle, box units (32 on the canvas)
  float racketRadius = 62;     ///< the blade's contact circle: with the ball's, a reach a little short of a computer miss
  float bladeRadius = 78;      ///< the drawn blade
  eng::Vec2 racketPicture{180, 300};
  float tableRim = 18;         ///< the white border drawn around the playing surface
  float netOverhang = 46;      ///< the net's posts stand this far outside the table
  float scoreDistance = 1010;  ///< score badges from the net
  float trailSeconds = 0.16f;
  float trailMinStep = 2;      ///< a resting ball lays no trail points
  float serveRingSize = 300;   ///< box units
  float servePulseSeconds = 0.9f;
  float hitBurstSize = 240;
  float bounceBurstSize = 190;
  float swingSeconds = 0.18f;  ///< a racket's stroke
  float scorePunch = 0.25f;    ///< a score badge swells this much when its side wins a point
  float scorePunchSeconds = 0.35f;
};

inline constexpr PingPongTuning kTuning;

}  // namespace PingPongGame
