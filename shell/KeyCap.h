#pragma once
#include <string>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace dp {

/// A small rounded key drawn in a side's colour, filling its node's rectangle: a word or a
/// letter on it, or an arrow for the four arrow keys.
class KeyCap : public eng::Component {
 public:
  enum class Arrow { None, Up, Down, Left, Right };

  std::string label;
  std::string language;  ///< the font family of the label
  Arrow arrow = Arrow::None;
  eng::Color face;

  void OnDraw(eng::DrawList& list) override;
};

}  // namespace dp
