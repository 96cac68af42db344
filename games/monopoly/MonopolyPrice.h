#pragma once
#include "engine/base/Object.h"
#include "engine/scene/Component.h"

namespace eng {
class Text;
}

/// The amount that floats up from a side's token when its coins change ("+20", "-10").
class MonopolyPrice : public eng::Component {
 public:
  eng::Ref<eng::Text> text;

  /// Shows "-" and the amount for a loss (or nothing), "+" and the amount for a gain, rising
  /// and fading out over two seconds.
  void OnShow(int price);
};
