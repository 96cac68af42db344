#pragma once
#include <vector>

#include "engine/scene/Component.h"

namespace TicTacToeGame {

/// Lays the grid out every frame: two vertical and two horizontal lines between nine cells,
/// cell 3·i + j in column i and row j, each named "Item_" and its index.
class ToeMap : public eng::Component {
 public:
  std::vector<eng::Ref<eng::Node>> lineVers;
  std::vector<eng::Ref<eng::Node>> lineHors;
  std::vector<eng::Ref<eng::Node>> Items;
  float ItemSize = 250;
  float LineWidth = 16;
  float ItemDis = 12;

  void Update() override;
  /// Lays the grid out now (the template does it once so taps land before the first frame).
  void Layout();
};

}  // namespace TicTacToeGame
