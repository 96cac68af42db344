#pragma once
#include <array>
#include <string_view>
#include <vector>

#include "engine/base/Vec2.h"

namespace MazeGame {

/// A bar that slides across a corridor, from wall face to wall face.
struct BarSpot {
  eng::Vec2 at;
  bool isLeftAndRight = true;  ///< moves along x, else along y
};

/// One maze as drawn: its walls as a picture of the grid, its traps, bars and destination.
/// The grid is drawn top row first, each cell four characters wide:
///
///     +---+---+      "---" is a wall under (or over) a cell, "|" one between two cells;
///     |   |   |      a blank is a passage.
///     +   +---+
struct MazeLayout {
  std::array<std::string_view, 17> grid;
  std::vector<eng::Vec2> traps;
  std::vector<BarSpot> bars;
  eng::Vec2 destination;
  std::vector<eng::Vec2> aiPoints;  ///< the computer's waypoints, in order
};

/// A wall segment of a maze, in maze units.
struct WallPiece {
  eng::Vec2 centre, size;
};

/// The three mazes, played in this order.
const std::array<MazeLayout, 3>& Mazes();

/// The walls of a grid as few long pieces: runs of the same line are merged, so a penguin
/// sliding along a wall meets one piece, and the outline is closed.
std::vector<WallPiece> WallsOf(const MazeLayout& layout);

/// The middle of a grid cell (column from the left, row from the bottom), in maze units.
eng::Vec2 CellCentre(int column, int row);

}  // namespace MazeGame
