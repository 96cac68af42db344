#pragma once
#include <array>

#include "engine/base/Color.h"
#include "engine/base/Vec2.h"
#include "util/KeyCursor.h"

namespace FlopGame {

/// The card flop's tuning values, one table for the whole game. Difficulty tables are indexed
/// easy, normal, hard.
struct FlopTuning {
  // Deal
  int CardNumUser = 14;                        ///< two people
  std::array<int, 3> CardNumAi = {14, 22, 30};  ///< against the computer
  int CardNumFallback = 12;                    ///< a difficulty outside the table
  std::array<int, 3> AiMemoryLimit = {8, 14, 26};

  // Table layout (card positions relative to the middle of the screen's left edge)
  int Columns = 4;
  int LastCards = 6;  ///< the last cards lie in rows of LastColumns
  int LastColumns = 3;
  float ColumnX = 330, LastColumnX = 420, ColumnStep = 157;
  float RowY = 92, RowStep = 185;
  float TiltDegrees = 10;  ///< each card lies turned by up to this much either way
  eng::Vec2 CardSize{142, 172};
  float CursorMargin = 24;  ///< the key cursor's rim shows this far around its card
  float CursorRadius = 26;
  float TableMargin = 36;  ///< the cloth's border around the cards
  /// Half the room the table may fill on screen: clear of the exit control at the left edge
  /// and of the score badges above and below.
  eng::Vec2 TableRoom{420, 780};
  float TableScaleMax = 1.25f;  ///< small deals grow up to this scale
  float ScoreBadgeDistance = 880;

  // Turns
  float BannerHiddenY = 370;
  float BannerSlideSeconds = 0.5f;
  float TintSeconds = 1;
  eng::Color redColor = eng::Color(245 / 255.f, 164 / 255.f, 159 / 255.f, 1);
  eng::Color blueColor = eng::Color(159 / 255.f, 205 / 255.f, 245 / 255.f, 1);
  float ResolveDelay = 0.8f;       ///< after the second card starts to turn
  float SuccessToRemove = 1;       ///< success sound to remove sound
  float RemoveToScore = 1;         ///< remove sound to the point
  float AiFirstFlop = 0.2f, AiSecondFlop = 1.2f;  ///< after the computer's turn begins

  // Card animations
  float FlipSeconds = 0.36f;  ///< "open" and "Close"; must end within ResolveDelay
  float FlyScale = 1.8f;
  std::array<float, 2> FlyX = {402, 702};  ///< first and second card of a pair
  float FlySeconds = 0.5f, FlyPause = 0.5f;
  float FlyOutY = 1500, FlyOutSeconds = 0.5f, FlyDestroyAfter = 1;
};
inline constexpr FlopTuning kTuning;

/// Each side's keys at one keyboard: its directions move its cursor to the next card still on
/// the table, its action key turns the card under the cursor, as a tap on it would.
inline constexpr dp::CursorKeys FlopKeys{dp::PlayerKeys::Red, dp::PlayerKeys::Blue};

}  // namespace FlopGame
