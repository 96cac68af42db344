#pragma once
#include <array>

#include "engine/base/Color.h"
#include "engine/base/Vec2.h"

namespace Monopoly {

/// Every tuning value of the board game in one table. Difficulty tables are indexed easy,
/// normal, hard.
struct Tuning {
  // Economy
  int StartCoins = 100;
  int StartBonus = 20;                              ///< for passing the Start square
  std::array<int, 4> BuyPrices = {20, 30, 40, 40};  ///< Villa, Company, TrainPort, AirPort
  int BuyPriceOther = 10;                           ///< House (and any other type)
  std::array<int, 4> SellPrices = {10, 15, 20, 20};
  int SellPriceOther = 5;
  int SalesPerSide = 1;  ///< forced sales that may rescue a side in one game

  // Board: index 0 is Start, 9 the jail, 15 the airport; cards send tokens to these.
  int BoardSize = 18;
  int StartIndex = 0, JailIndex = 9, AirportIndex = 15;
  int BoardColumns = 4, BoardRows = 7;  ///< the ring runs round a 4 x 7 grid of squares
  eng::Vec2 SquareSize{210, 236};
  float SquareGap = 8;
  float TokenSideOffset = 50;  ///< red's token stands left of a square's point, blue's right
  float TokenSize = 96;
  float DiceSize = 190;
  float ScoreDistance = 400;  ///< the purses, above and below the die
  float PanelHeight = 330;    ///< the roll panels fit between the board and the screen's edges
  eng::Vec2 CardSize{260, 360};
  eng::Vec2 CardStep{296, 396};  ///< between the cards of a view, in three columns and two rows

  // Turn hand-over
  float PanelHiddenY = 370;  ///< the panels rest this far off their edge
  float PanelSlideSeconds = 0.5f;
  float TintSeconds = 0.5f;
  eng::Color redColor = eng::Color(245 / 255.f, 164 / 255.f, 159 / 255.f, 1);
  eng::Color blueColor = eng::Color(159 / 255.f, 205 / 255.f, 245 / 255.f, 1);

  // The die
  float DiceRollSeconds = 1;
  float DiceFaceStartScale = 0.5f, DicePopScale = 1.2f;
  float DicePopSeconds = 0.3f, DiceSettleSeconds = 0.2f;

  // Walking and effects
  float StepSeconds = 0.5f, StepPause = 0.5f;
  float SquareTintSeconds = 2;  ///< a square takes its new owner's colour
  float PriceRiseY = 200, PriceSeconds = 2;
  float SettlementWait = 1;
  float CardsCloseAfter = 2.5f;  ///< after the tap that turns a card
  float NoticeSeconds = 1;       ///< `closeTime` of the Start/Jail notice
  float MarkerLowY = 70, MarkerHighY = 100, MarkerSpeed = 20;

  // Cards
  int LuckCoins = 20;                                ///< Luck1 gains, Luck4 loses
  std::array<int, 4> RandomCoins = {40, 5, 20, 40};  ///< Random1, Random3, Random4, Random5

  // The computer (blue), by difficulty
  int AiSureRolls = 5;  ///< it always buys while it has made fewer rolls than this
  std::array<float, 3> aiGain = {0.3f, 0.2f, 0.0f};
  std::array<int, 3> aiMaxCoin = {10, 30, 60};
  float aiGainInitial = 0.3f;
  int aiMaxCoinInitial = 60;
};
inline constexpr Tuning kTuning;

}  // namespace Monopoly
