#pragma once
#include "engine/base/Object.h"
#include "engine/scene/Component.h"

namespace eng {
class Node;
}

namespace Monopoly {

/// Bobs the marker of the Free buff up and down above the token.
class MonopolyHgMg : public eng::Component {
 public:
  eng::Ref<eng::Node> hbRt;
  float speed = 20;

  void Update() override;
};

}  // namespace Monopoly
