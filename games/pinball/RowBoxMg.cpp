/*
 * Places a row by its number and side and fades it through one canvas group.
 */
#include "games/pinball/RowBoxMg.h"

#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "games/pinball/PinballTuning.h"

namespace PinballGame {

void RowBoxMg::Init(int rowIndex, bool red) {
  index = rowIndex;
  isRed = red;
  // Row 2 gives 119 * 2 + 296 = 534, so red's lies at -534.
  const float y = kTuning.rowStep * float(rowIndex) + kTuning.rowFirst;
  if (rowBoxRt) rowBoxRt->SetLocalPosition({0, red ? -y : y});
}

void RowBoxMg::SetAlpha(float alpha) {
  if (canvasGroup) canvasGroup->SetAlpha(alpha);
}

}  // namespace PinballGame
