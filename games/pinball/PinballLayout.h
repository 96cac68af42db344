#pragma once
#include <optional>
#include <vector>

namespace PinballGame {

/// One box of a row: its column's x and its number (strikes needed, or extra balls given).
struct BoxPlan {
  float x = 0;
  int value = 0;
};

/// One row as both sides build it: red's copy lies at -y, blue's at +y.
struct RowPlan {
  int index = 0;
  float y = 0;
  std::vector<BoxPlan> numBoxes;
  std::optional<BoxPlan> addBox;
};

/// What a bout is played on: the balls per turn and the rows, the same for both sides.
struct PinballLayout {
  int bulletNum = 0;
  std::vector<float> columns;  ///< the 8 column positions in their shuffled order
  std::vector<int> addRows;    ///< the drawn add-box values; a row number that is 5 names no row
  std::vector<RowPlan> rows;
  int numBoxCount = 0;         ///< numbered boxes per side

  bool HasAddBox(int row) const;

  /// Draws a bout from the engine's generator, in the order the rules draw it: the balls, the
  /// columns, the add-box rows, then row by row its column order, its boxes and its add box.
  static PinballLayout Draw();
};

}  // namespace PinballGame
