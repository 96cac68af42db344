/*
 * Draws the random plan of one bout: ball count, shuffled columns, the rows that get an add box,
 * then the rows one after another. All draws share the engine's one generator, so adding, removing
 * or reordering a draw changes every later result for the same generator state.
 */
#include "games/pinball/PinballLayout.h"

#include <algorithm>

#include "engine/Engine.h"
#include "games/pinball/PinballTuning.h"
#include "util/ListUtils.h"

namespace PinballGame {
namespace {
int BoxesInRow(int index, const PinballLayout& layout, eng::Random& random) {
  const auto& t = kTuning;
  if (index == 0) return random.RangeInclusive(t.row0BoxesMin, t.row0BoxesMax);
  if (index == 1)
    return random.RangeInclusive(t.row1BoxesMin, layout.HasAddBox(1) ? t.row1BoxesMaxWithAdd : t.row1BoxesMax);
  return random.RangeInclusive(t.rowBoxesMin, t.rowBoxesMax);
}

RowPlan DrawRow(int index, const PinballLayout& layout, eng::Random& random) {
  const auto& t = kTuning;
  RowPlan row;
  row.index = index;
  row.y = t.rowStep * float(index) + t.rowFirst;
  const std::vector<float> order = dp::ListUtils::RandomSortList(layout.columns);
  const int n = BoxesInRow(index, layout, random);
  // The row's own shuffle hands out columns: entries 0 to n-1 go to numbered boxes and entry n to
  // the add box, so no two boxes share a column. With n = 3 the add box takes order[3]. A row that
  // fills all its columns gets none.
  for (int k = 0; k < n; ++k) row.numBoxes.push_back({order[size_t(k)], random.RangeInclusive(t.boxValueMin, t.boxValueMax)});
  if (layout.HasAddBox(index) && n < int(order.size()))
    row.addBox = BoxPlan{order[size_t(n)], random.RangeInclusive(t.addValueMin, t.addValueMax)};
  return row;
}
}  // namespace

bool PinballLayout::HasAddBox(int row) const { return std::find(addRows.begin(), addRows.end(), row) != addRows.end(); }

PinballLayout PinballLayout::Draw() {
  const auto& t = kTuning;
  auto& random = eng::Engine::Get().random();
  PinballLayout layout;
  layout.bulletNum = random.RangeInclusive(t.bulletNumMin, t.bulletNumMax);

  for (int i = 0; i < t.columnCount; ++i) layout.columns.push_back(t.columnStep * float(i) + t.columnFirst);
  dp::ListUtils::GetRandomArray(layout.columns);

  const int count = random.RangeInclusive(t.addRowCountMin, t.addRowCountMax);
  std::vector<int> candidates(t.addRowCandidates.begin(), t.addRowCandidates.end());
  dp::ListUtils::GetRandomArray(candidates);
  layout.addRows.assign(candidates.begin(), candidates.begin() + count);

  // DrawRow reads columns and addRows from the layout, so both must be complete before this loop.
  for (int index = 0; index < t.rowCount; ++index) {
    layout.rows.push_back(DrawRow(index, layout, random));
    layout.numBoxCount += int(layout.rows.back().numBoxes.size());
  }
  return layout;
}

}  // namespace PinballGame
