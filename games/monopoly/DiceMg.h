#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace eng {
class Animator;
class AudioSource;
class Image;
class Node;
}  // namespace eng

namespace Monopoly {

class MonopolyGameMg;

/// The die in the middle of the board: it tumbles for a second, shows the face it landed on
/// with a little pop, and then reports the value.
class DiceMg : public eng::Component {
 public:
  eng::Ref<eng::Animator> animator;  ///< the tumbling die
  eng::Ref<eng::Node> numBgGo;       ///< the face
  eng::Ref<eng::Image> numImg;
  std::vector<std::string> sprList;  ///< faces for 1 to 6
  eng::Ref<eng::AudioSource> audioSource;
  eng::Ref<MonopolyGameMg> game;

  /// Shows the face and hides the tumbling die.
  void Init();
  /// Rolls; onRolled receives the value 1 to 6 once the face has settled.
  void Play(std::function<void(int)> onRolled);

  void Start() override { Init(); }

 private:
  eng::Routine Roll(std::function<void(int)> onRolled);
};

}  // namespace Monopoly
