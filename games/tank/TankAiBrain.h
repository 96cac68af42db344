#pragma once
#include <optional>

#include "engine/base/Vec2.h"
#include "games/tank/TankTypes.h"

namespace TankGame {

/// What the computer's tank sees in one frame, in arena units.
struct AiSenses {
  eng::Vec2 self;            ///< blue's position
  eng::Vec2 red;             ///< the red tank's position
  struct Shell {
    float distance;
    eng::Vec2 direction;
  };
  std::optional<Shell> nearestRedShell;
  float arenaWidth = 0;
};

/// The computer's state machine: patrol from afar, flee a red tank that comes close, and dodge
/// red shells. It decides the heading; the tank turns towards it and drives.
class TankAiBrain {
 public:
  EAiTankState aiState = EAiTankState::Idel;
  eng::Vec2 aiTratetPath{-1, 0};  ///< the wanted heading; zero while standing still

  /// One frame of thought. Returns true when the state changed.
  bool Think(const AiSenses& senses);
  /// Whether the tank drives this frame (towards the heading) or stands still.
  bool Drives() const;

 private:
  void ChooseByDistance(const AiSenses& senses);
  void CheckShells(const AiSenses& senses);
  void Steer(const AiSenses& senses);
};

}  // namespace TankGame
