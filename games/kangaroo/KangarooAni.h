#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/scene/Component.h"

namespace eng {
class Animator;
class Node;
}  // namespace eng

namespace KanGarooGame {

class KangarooJump;

/// Plays a kangaroo's animation states on its leap events: "kangaroo_<state>_" and the
/// kangaroo's tag ("red1", "blue2", ...).
class KangarooAni : public eng::Component {
 public:
  eng::Ref<eng::Animator> animator;
  std::string playerTag = "red1";
  eng::Ref<KangarooJump> kangarooJump;
  eng::Ref<eng::Node> dust;  ///< the puff kicked up by a landing


  void Start() override;
  void OnDestroy() override;

 private:
  void Play(const char* prefix);
  void Puff();
  std::vector<uint64_t> subscriptions_;  ///< jump, down, end, normal, die, in that order
  uint64_t groundSubscription_ = 0;
};

}  // namespace KanGarooGame
