#pragma once
#include <array>

namespace FoodieGame {

/// A uniform range of seconds (both ends included).
struct Span {
  float min, max;
};

/// The computer's reaction for one difficulty.
struct AiLevel {
  Span shotWait;       ///< from seeing a food to shooting at it
  float badFoodChance; ///< chance of shooting at a Danger or Boom food anyway
};

/// Every tuning value of the minigame, in one place.
struct FoodieTuning {
  int WinScore = 6;
  // The plate.
  Span refreshWait{0.6f, 1.2f};     ///< empty plate before the next food
  Span foodRefreshTime{1.5f, 2.1f}; ///< how long an untaken food stays
  float foodRefreshTimeStart = 1.5f;
  float foodRefreshTimeHold = 10;   ///< parks the countdown once a replacement is under way
  float foodMoveY = 735;            ///< where a taken food flies: the frog's mouth
  float foodMoveTime = 0.25f;
  float tipsNullTime = 0.3f;
  // A frog's shot and its states.
  float shotReach = 0.25f;   ///< from the tap to the tongue reaching the plate
  float shotResolve = 0.25f; ///< from reaching the plate to the frog's reaction
  float happyTime = 1.5f;
  float sufferTime = 1;
  float cdTime = 1;
  float dizzTime = 1.5f;
  // The computer, by difficulty (easy, normal, hard).
  std::array<AiLevel, 3> ai{{{{0.5f, 1.f}, 0.3f}, {{0.35f, 0.6f}, 0.15f}, {{0.25f, 0.4f}, 0.f}}};
  // Layout.
  float PlateRadius = 300;
  float FoodSize = 290;
  float FrogScale = 1.12f;
  float ScoreBadgeX = -345;
  float ScoreBadgeY = 480;
  float BoomTime = 0.7f;
};

inline constexpr FoodieTuning kTuning;

}  // namespace FoodieGame
