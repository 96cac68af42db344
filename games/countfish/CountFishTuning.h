#pragma once
#include <array>
#include <cstdint>

#include "engine/base/Vec2.h"

namespace CountFish {

enum class ECountFishType : int32_t { Fish1 = 0, Fish2 = 1 };
enum class ECountFishState : int32_t { Gather = 0, Clockwise = 1, Anticlockwise = 2, Disperse = 3, Remove = 4, Idle = 5 };

/// A whole-number range that includes lo and excludes hi, as the pond's draws are written.
struct IntRange {
  int lo, hi;
};

/// Every number the count-fish pond is tuned by, in one place.
struct Tuning {
  // The school.
  int firstBoutsSmall = 3;        ///< bouts with a small school
  IntRange smallSchool{3, 8};
  IntRange bigSchool{9, 15};
  float acceptDelay = 2;          ///< after the last fish is scheduled, answers count
  float nextBoutDelay = 3;        ///< after a bout is won
  int winBouts = 6;               ///< a side with more than winBouts - 1 bouts wins

  // One fish.
  eng::Vec2 spawnAt{800, 0};      ///< x of the entry; y is drawn from spawnY
  IntRange spawnY{-400, 400};
  float spawnRotation = 90;       ///< facing left
  IntRange gatherSpeed{150, 200};
  IntRange circleSpeed{50, 200};
  float circleRadius = 280;
  IntRange disperseSpeed{100, 250};
  IntRange disperseA{200, 500};
  IntRange disperseB{300, 600};
  float removeSpeed = 1000;
  float removeDistance = 2500;    ///< the leave target, straight down or up from the centre
  eng::Vec2 removeTraget{0, 2000};
  float checkEvery = 1;           ///< seconds in a state before its target counts
  float reachRemove = 100;
  float reachOther = 40;
  float gatherTurn = 2, disperseTurn = 8, removeTurn = 2;

  // A counter box.
  float confirmTime = 1;
  int32_t confirmImgHeight = 200;
  float rightScale = 1.4f;
  float rightFade = 1;
  float shakeStep = 5;            ///< degrees per frame
  float shakeAmplitude = 25;
  float shakeDrop = 10;

  // The computer counter, by difficulty (easy, normal, hard).
  std::array<float, 3> aiGuessSeconds{12, 8, 5};
  std::array<float, 3> aiRightChance{0.45f, 0.65f, 0.9f};
  IntRange aiMiss{-3, 6};         ///< added to the true number on a wrong guess
  IntRange aiMissIfZero{1, 6};
};

inline constexpr Tuning kTuning;

}  // namespace CountFish
