#pragma once
#include <array>
#include <vector>

namespace TicTacToeGame {

struct Int2 {
  int x = 0, y = 0;
  bool operator==(const Int2&) const = default;
};

/// Board size, line directions and win detection. A cell index is 3·x + y (x the column from
/// the left, y the row from the bottom).
class GameUtils {
 public:
  static constexpr int Width = 3;
  static constexpr int Height = 3;
  /// Column, row, diagonal, anti-diagonal: always in this order.
  static constexpr std::array<Int2, 4> Dirs = {Int2{0, 1}, Int2{1, 0}, Int2{1, 1}, Int2{-1, 1}};

  /// From oriPos itself, stepping by dir while on the board: cells equal to target until the
  /// first one that is not.
  static int DirTargetCount(const std::vector<int>& data, Int2 oriPos, Int2 dir, int targetNumber);
  static int DirTargetCount(const std::vector<int>& data, int x, int y, Int2 dir, int targetNumber) {
    return DirTargetCount(data, {x, y}, dir, targetNumber);
  }
  /// True when target has a line; twoIndex = its first and last cell (or (-1, -1)).
  static bool IsWin(const std::vector<int>& data, int targetNumber, Int2& twoIndex, int winLength = 3);
  static int PlayerId(bool isRed) { return isRed ? 1 : 2; }
  static bool OnBoard(Int2 p) { return p.x >= 0 && p.x < Width && p.y >= 0 && p.y < Height; }
  static int Index(Int2 p) { return Width * p.x + p.y; }
};

}  // namespace TicTacToeGame
