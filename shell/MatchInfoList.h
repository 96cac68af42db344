#pragma once
#include <vector>

#include "engine/scene/Component.h"

namespace dp {

/// The five slot markers of a tournament: idle, won by red or won by blue.
class MatchInfoList : public eng::Component {
 public:
  std::vector<eng::Ref<eng::Node>> IcoArr;
  void Start() override;
  void Refresh();
};

}  // namespace dp
