#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace ArcheryGame {

class Arrow;

/// A side's arrows for one map: hands out up to `count` arrows and shows the ones left.
class ArrowPack : public eng::Component {
 public:
  std::vector<eng::Ref<eng::Node>> FakeArrows;  ///< the pictures of the arrows still in the pack
  std::string templateArrow;                    ///< template path of this side's arrow
  eng::Ref<eng::Node> ShootNode;                ///< where its arrows fly once released
  int count = 3;

  /// Refills the pack.
  void ResetState();
  /// A new arrow, or none when the pack is empty.
  Arrow* GetArrow();
  int Count() const { return count; }

 private:
  void ShowFakeArrows();
};

}  // namespace ArcheryGame
