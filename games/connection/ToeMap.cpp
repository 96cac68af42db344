/*
 * Computes positions and sizes for the grid around its centre from three measures, and reapplies
 * them on each Update, so changed measures take effect by themselves.
 */
#include "games/connection/ToeMap.h"

#include <string>

#include "engine/scene/Node.h"

namespace TicTacToeGame {

void ToeMap::Update() { Layout(); }

void ToeMap::Layout() {
  if (lineVers.size() != 2 || lineHors.size() != 2 || Items.size() != 9) return;
  // With the defaults, a = 125 + 12 + 8 = 145, so lines sit at -145 and 145, and L = 750 + 48 + 32
  // = 830.
  const float a = ItemSize / 2 + ItemDis + LineWidth / 2;
  const float L = 3 * ItemSize + 4 * ItemDis + 2 * LineWidth;
  for (int k = 0; k < 2; ++k) {
    if (auto& v = lineVers[size_t(k)]) {
      v->SetSize({LineWidth, L});
      v->SetAnchoredPosition({2 * a * float(k) - a, 0});
    }
    if (auto& h = lineHors[size_t(k)]) {
      h->SetSize({L, LineWidth});
      h->SetAnchoredPosition({0, 2 * a * float(k) - a});
    }
  }
  // The cell pitch is 250 + 24 + 16 = 290, twice a, which centres each line between two cells.
  const float f = ItemSize + 2 * ItemDis + LineWidth;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      auto& item = Items[size_t(3 * i + j)];
      if (!item) continue;
      item->SetSize({ItemSize, ItemSize});
      item->SetAnchoredPosition({f * float(i) - f, f * float(j) - f});
      item->SetName("Item_" + std::to_string(3 * i + j));
    }
}

}  // namespace TicTacToeGame
