/*
 * Holds the three mazes as text pictures with their traps, bars, goals and waypoints, and turns a
 * picture into wall rectangles. All coordinates share one frame with its origin in the middle of
 * the maze and y pointing up, whereas the text is read from the top line down. WallsOf scans the
 * even text lines for horizontal walls and the odd ones for vertical walls, and joins neighbouring
 * segments on the same line into one piece.
 */
#include "games/maze/MazeLayouts.h"

#include "games/maze/MazeTuning.h"

namespace MazeGame {
namespace {
// The computer's waypoints run through these corridors, and each maze's start positions sit
// in its top row (maze 0: in the right-hand column, above the wall that closes it).
const std::array<MazeLayout, 3> kMazes{{
    {{
         "+---+---+---+---+",
         "|               |",
         "+   +---+---+   +",
         "|           |   |",
         "+---+   +   +   +",
         "|       |   |   |",
         "+   +---+   +   +",
         "|   |   |   |   |",
         "+   +   +   +---+",
         "|   |   |       |",
         "+   +   +---+   +",
         "|       |   |   |",
         "+---+   +   +   +",
         "|   |       |   |",
         "+   +---+---+   +",
         "|               |",
         "+---+---+---+---+",
     },
     {{-105, 700}, {105, 100}, {105, -700}},
     {{{315, -300}, true}, {{-105, 500}, false}},
     {-315, -700},
     {{295, 695}, {-285, 695}, {-285, 515}, {105, 515}, {105, -85}, {295, -85}, {295, -695}, {-295, -695}}},
    {{
         "+---+---+---+---+",
         "|               |",
         "+   +---+---+---+",
         "|   |   |       |",
         "+   +   +   +   +",
         "|   |       |   |",
         "+   +   +---+   +",
         "|   |       |   |",
         "+   +   +---+   +",
         "|   |   |   |   |",
         "+   +   +   +   +",
         "|   |       |   |",
         "+   +---+---+   +",
         "|   |       |   |",
         "+   +---+   +   +",
         "|               |",
         "+---+---+---+---+",
     },
     {{-315, 100}, {315, -100}, {-105, -100}},
     {{{-315, -300}, true}, {{-105, -700}, false}, {{315, -500}, true}},
     {105, -100},
     {{-295, 695}, {-295, -500}, {-295, -700}, {115, -700}, {115, -500}, {115, -700}, {300, -700},
      {300, -275}, {300, 300}, {300, 500}, {100, 500}, {100, 300}, {-75, 300}, {-75, 100}, {100, 100},
      {-75, 100}, {-75, -300}, {100, -300}, {100, -100}}},
    {{
         "+---+---+---+---+",
         "|           |   |",
         "+   +   +   +   +",
         "|   |       |   |",
         "+---+---+   +   +",
         "|       |   |   |",
         "+   +   +   +   +",
         "|       |       |",
         "+---+   +---+   +",
         "|       |   |   |",
         "+---+   +   +   +",
         "|   |   |       |",
         "+   +   +   +---+",
         "|   |   |       |",
         "+   +   +   +   +",
         "|           |   |",
         "+---+---+---+---+",
     },
     {{105, 300}, {315, -100}, {-105, -500}},
     {{{105, 500}, true}, {{-105, -100}, true}},
     {-315, 300},
     {{100, 100}, {300, 100}, {300, -300}, {100, -300}, {100, -500}, {100, -700}, {-100, -700}, {-100, -300},
      {-150, 80}, {-300, 300}}},
}};

// The maze is centred on the origin, so its left edge is half its width below zero: four columns
// of 210 give -420.
float Left() { return -kTuning.cellSize.x * float(kTuning.columns) / 2; }
float Top() { return kTuning.cellSize.y * float(kTuning.rows) / 2; }

// Adds a straight run of wall from a to b (both ends on grid corners), thick enough to fill
// the corners where it meets the next run.
void AddRun(std::vector<WallPiece>& out, eng::Vec2 a, eng::Vec2 b) {
  // Each end reaches half a thickness past its corner. With a thickness of 20, a run from (0, 0)
  // to (420, 0) becomes 440 by 20, centred on (210, 0). Horizontal runs must be given left to
  // right and vertical ones top to bottom, or the length comes out wrong.
  const float t = kTuning.wallThickness;
  const eng::Vec2 size = a.y == b.y ? eng::Vec2{b.x - a.x + t, t} : eng::Vec2{t, a.y - b.y + t};
  out.push_back({(a + b) * 0.5f, size});
}
}  // namespace

const std::array<MazeLayout, 3>& Mazes() { return kMazes; }

// Starts from the bottom edge because rows count upwards here. With four columns and eight rows of
// 210 by 200 cells, column 2 and row 4 give (105, 100).
eng::Vec2 CellCentre(int column, int row) {
  return {Left() + kTuning.cellSize.x * (float(column) + 0.5f),
          Top() - kTuning.cellSize.y * float(kTuning.rows) + kTuning.cellSize.y * (float(row) + 0.5f)};
}

// Both scans work alike: start holds the first segment of an open run, or -1 when there is none.
// Each loop goes one step past the last segment, where no wall can be found, so a run that reaches
// the edge is closed too.
std::vector<WallPiece> WallsOf(const MazeLayout& layout) {
  std::vector<WallPiece> out;
  const eng::Vec2 cell = kTuning.cellSize;
  // Horizontal walls: the even lines, merged along x.
  for (int line = 0; line <= kTuning.rows; ++line) {
    // The last line read is twice the row count, so the 17 text lines allow at most eight rows.
    const std::string_view text = layout.grid[size_t(line * 2)];
    const float y = Top() - cell.y * float(line);
    int start = -1;
    for (int c = 0; c <= kTuning.columns; ++c) {
      // Cells are four characters apart and this is the middle one of the three dashes: character
      // 2 for cell 0, 6 for cell 1. The length test treats a short line as blank.
      const bool wall = c < kTuning.columns && size_t(c * 4 + 2) < text.size() && text[size_t(c * 4 + 2)] == '-';
      if (wall && start < 0) start = c;
      if (!wall && start >= 0) {
        // In "+   +---+---+   +" the run opens at cell 1 and closes at cell 3, giving one piece
        // two cells long from corner 1 to corner 3.
        AddRun(out, {Left() + cell.x * float(start), y}, {Left() + cell.x * float(c), y});
        start = -1;
      }
    }
  }
  // Vertical walls: the odd lines, merged along y.
  for (int c = 0; c <= kTuning.columns; ++c) {
    const float x = Left() + cell.x * float(c);
    int start = -1;
    // Rows count from the top here, unlike in CellCentre.
    for (int row = 0; row <= kTuning.rows; ++row) {
      // The extra step past the last row gets an empty text, which fails the length test below and
      // so closes the run.
      const std::string_view text = row < kTuning.rows ? layout.grid[size_t(row * 2 + 1)] : std::string_view();
      // Wall lines stand at every fourth character, from 0 for the left edge to 16 for the right
      // edge of a four-column maze.
      const bool wall = size_t(c * 4) < text.size() && text[size_t(c * 4)] == '|';
      if (wall && start < 0) start = row;
      if (!wall && start >= 0) {
        // The left edge of the first maze has a bar in all eight rows, so it becomes a single
        // piece from top to bottom.
        AddRun(out, {x, Top() - cell.y * float(start)}, {x, Top() - cell.y * float(row)});
        start = -1;
      }
    }
  }
  return out;
}

}  // namespace MazeGame
