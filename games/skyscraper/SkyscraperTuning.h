#pragma once
#include <array>

#include "engine/base/Vec2.h"

namespace SkyscraperGame {

/// One block stage: its template's size. Later stages are narrower, so the race gets harder.
struct HouseStage {
  float from;   ///< seconds of play from which this stage is hung
  float width;
};

/// Every tuning value of the skyscraper race in one place. Lengths are canvas units in a side's
/// own frame, whose "down" is the direction of the game's gravity.
struct SkyscraperTuning {
  float gameAllTime = 30;                  ///< seconds of play
  eng::Vec2 gravity{9.81f, 0};             ///< physics units per second squared, along screen +x

  // The crane.
  /// The trolley's speed. The computer releases about 96 units before the centre, which lands a
  /// block on the tower after this layout's fall of about 0.6 s at this speed.
  float speed = 155;
  float sliderRange = 321;                 ///< the trolley turns at +-this far from the centre
  float sliderY = 440;                     ///< the jib's height above the side's centre
  float hookDrop = 160;                    ///< from the trolley down to the hook
  eng::Vec2 houseOnHook{0, -34};           ///< where a block's top hangs under the hook
  float rehangSeconds = 1;                 ///< after a release, the next block hangs this much later

  // Blocks.
  float houseHeight = 142;
  std::array<HouseStage, 3> stages{{{0, 240}, {10, 220}, {20, 200}}};
  float hangAngularDrag = 10000, hangLinearDrag = 1;
  float fallAngularDrag = 0.05f, fallLinearDrag = 0;
  float houseFriction = 0.9f;
  float countSeconds = 1;                  ///< resting on the tower this long counts a block
  float landSpeed = 120;                   ///< slower touches are a tower settling, not a landing
  float lostSeconds = 2;                   ///< a lost block goes this long after touching the ground
  float smokeBelow = -1500;                ///< no smoke for blocks lost this far down (out of view)
  float farAway = 5000;                    ///< blocks this far from their parent vertically go

  // The tower's base: it sinks one block per block above the first, so the top stays in view.
  float downHeight = 142;
  /// 100 units per second let a quick player outbuild the sinking, so the tower would climb
  /// into the hanging block; 200 keeps up with a block a second.
  float floorSpeed = 200;
  /// The base speeds up no faster than this when it sinks, below gravity, so the tower rides
  /// down on it instead of lifting off and dropping back.
  float floorAccel = 600;
  int downNum = 2;                         ///< the base moves from this many blocks on
  float floorTolerance = 5;                ///< the base rests within this of its depth
  float baseTop = -228;                    ///< the base's top at rest, in the side's frame
  float baseWidth = 300, baseHeight = 52;  ///< the plinth the tower stands on

  // The computer, by difficulty (easy, normal, hard).
  std::array<float, 3> aiGain{0.8f, 0.6f, 0.05f};
  std::array<float, 3> aiReleaseTimeMax{5, 4, 3};
  float aiReleaseTimeDefault = 3;
  float aiWindowNear = 93, aiWindowFar = 100;  ///< the trolley's distance from the centre
  float aiDelayMin = 0.6f, aiDelayMax = 2;     ///< a late release waits this long

  // Effects.
  int tensionScore = 4;                    ///< the tension sound plays once both are above this
  float popupMove = 280;
  float popupSeconds = 0.5f;
  float smokeSeconds = 0.9f;
  float warnSeconds = 5;                   ///< the clock pulses for the last seconds

  // The landscape stage: two sides of this size, red's on the left.
  float sideWidth = 1218, sideHeight = 1125;
};

inline constexpr SkyscraperTuning kTuning;

/// The stage of play time t: 0 below 10 s, 1 below 20 s, 2 after.
inline int StageAt(float gameTime) {
  int stage = 0;
  for (int i = 0; i < int(kTuning.stages.size()); ++i)
    if (gameTime >= kTuning.stages[size_t(i)].from) stage = i;
  return stage;
}

}  // namespace SkyscraperGame
