#pragma once
#include "util/KeyCursor.h"

namespace TicTacToeGame {

/// Every tuning value of tic-tac-toe, under the names the template gives them.
struct Tuning {
  bool firstIsRed = false;  ///< who begins the first game (the loser begins the next)
  int WinScore = 3;         ///< games to win the match
  float ItemSize = 230;     ///< a cell's side
  float LineWidth = 18;     ///< the grid lines
  float ItemDis = 14;       ///< gap between a cell and a line
  float MarkSize = 175;     ///< a cross or ring inside its cell
  float WinLineWidth = 30;  ///< the gold line through three in a row
  float BetweenGames = 2;   ///< seconds a finished board stays before the next game
  float CursorRadius = 36;  ///< the key cursor's corners; it covers a cell and its gaps
};
inline constexpr Tuning kTuning;

/// Each side's keys at one keyboard: its directions move its cursor one square, its action key
/// puts its mark on the square under the cursor, as a tap there would.
inline constexpr dp::CursorKeys ConnectionKeys{dp::PlayerKeys::Red, dp::PlayerKeys::Blue};

}  // namespace TicTacToeGame
