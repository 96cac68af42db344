/*
 * Detects a line by testing each cell as a possible start: IsWin tries the four directions and
 * DirTargetCount measures the run from there.
 */
#include "games/connection/GameUtils.h"

#include <cstddef>

namespace TicTacToeGame {

int GameUtils::DirTargetCount(const std::vector<int>& data, Int2 p, Int2 dir, int targetNumber) {
  int count = 0;
  // OnBoard must come first, because an off-board cell can share a real cell's index: {1, -1}
  // gives 2.
  while (OnBoard(p) && data[size_t(Index(p))] == targetNumber) {
    ++count;
    p = {p.x + dir.x, p.y + dir.y};
  }
  return count;
}

bool GameUtils::IsWin(const std::vector<int>& data, int targetNumber, Int2& twoIndex, int winLength) {
  for (int x = 0; x < Width; ++x)
    for (int y = 0; y < Height; ++y)
      for (const Int2& d : Dirs) {
        if (DirTargetCount(data, x, y, d, targetNumber) < winLength) continue;
        twoIndex = {Width * x + y, Width * (x + 2 * d.x) + (y + 2 * d.y)};
        return true;
      }
  twoIndex = {-1, -1};
  return false;
}

}  // namespace TicTacToeGame
