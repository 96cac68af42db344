#pragma once
#include <array>
#include <vector>

#include "engine/base/Object.h"

namespace ShootGame {

class Player;
class ShootTarget;

/// The computer (blue): fires when the gun's present line will meet one of its targets where
/// that target will be when the shot arrives, or, with a chance by level, wildly.
class ShootAI {
 public:
  ShootAI(Player& bluePlayer, std::vector<eng::Ref<ShootTarget>> targets, int aiLevel);

  /// Whether to fire now.
  bool NeedShoot();

  int AILevel = 1;
  float distance = 48.7f;
  std::array<float, 3> shootRange{};

 private:
  Player& BluePlayer;
  std::vector<eng::Ref<ShootTarget>> mShootTargets;
};

}  // namespace ShootGame
