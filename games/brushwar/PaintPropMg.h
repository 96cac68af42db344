#pragma once
#include <array>
#include <string>

#include "engine/scene/Component.h"
#include "games/brushwar/BrushWarTypes.h"

namespace eng {
class Animator;
class Image;
}  // namespace eng

namespace BrushWarGame {

/// A power-up waiting on the canvas until the first brush touches it.
class PaintPropMg : public eng::Component {
 public:
  EPaintPropType Type = EPaintPropType::Scale;
  eng::Ref<eng::Node> Rt;
  std::array<std::string, 3> sprList;  ///< one picture per type
  eng::Ref<eng::Image> img;
  eng::Ref<eng::Animator> animator;
  bool isTrriger = false;  ///< already taken

  void Init(EPaintPropType type, eng::Vec2 at);
  /// Marks it taken and plays the pick-up.
  void Take();
  eng::Vec2 Position() const;
};

}  // namespace BrushWarGame
