#pragma once
#include <string>

#include "core/GamePrefabBaseMg.h"
#include "engine/base/Vec2.h"

namespace eng {
class Image;
}

namespace ShootGame {

class Player;
class Sounds;

/// The shooting gallery as the host sees it: two swinging guns, each side's row of gliding
/// targets, and after 60 seconds the side with more points wins (red on a tie).
class ShootGameMg : public dp::GamePrefabBaseMg {
 public:
  eng::Ref<Player> redPlayer, bluePlayer;
  eng::Ref<eng::Image> procTime;  ///< the time bar
  eng::Ref<Sounds> sounds;
  std::string redDelta, blueDelta;  ///< burst templates by colour
  float playTime = 60;
  float currTime = 0;

  /// A burst of the side's colour at the world point, under parent.
  void GetDelta(bool isRed, eng::Node* parent, eng::Vec2 worldPos);

  void Update() override;

 protected:
  void InitData() override;
  void InitView() override;
  void GameStart() override;
  void GameEndCallback() override;
  void OnRemoveView() override {}

 private:
  void ShowTime();
};

}  // namespace ShootGame
