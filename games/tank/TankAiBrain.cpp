/*
 * Picks the computer tank's state and heading from one frame of senses. Think runs three passes in
 * a fixed order: distance chooses between fleeing and attacking, a close red shell overrides that
 * choice, and steering sets the heading for the resulting state. State and heading persist between
 * frames, so a patrol keeps its direction until it nears an edge.
 */
#include "games/tank/TankAiBrain.h"

#include "games/tank/TankTuning.h"

namespace TankGame {

bool TankAiBrain::Think(const AiSenses& senses) {
  const EAiTankState before = aiState;
  ChooseByDistance(senses);
  CheckShells(senses);
  Steer(senses);
  return aiState != before;
}

void TankAiBrain::ChooseByDistance(const AiSenses& senses) {
  const float d = eng::Vec2::Distance(senses.self, senses.red);
  // Distance is ignored during a dodge, which CheckShells alone ends. At exactly aiNearDistance
  // neither branch runs and the state stays.
  if (d < kTuning.aiNearDistance && aiState != EAiTankState::AviodBullet) {
    aiState = EAiTankState::Flee;
  } else if (d > kTuning.aiNearDistance && aiState != EAiTankState::AviodBullet && aiState != EAiTankState::Attack) {
    aiState = EAiTankState::Attack;
    aiTratetPath = {-1, 0};
  }
}

// A red shell close by beats every other wish: far off, blue holds still to let it pass;
// nearer, it steers away from the centre against the shell's flight.
void TankAiBrain::CheckShells(const AiSenses& senses) {
  const auto& shell = senses.nearestRedShell;
  if (shell && shell->distance <= kTuning.aiDodgeDistance) {
    aiState = EAiTankState::AviodBullet;
    // For example, blue at (300, 0) and a shell flying along (0, 1) give (1, 0) - (0, 1) = (1,
    // -1).
    aiTratetPath = shell->distance <= kTuning.aiDodgeTurnDistance
                       ? senses.self.Normalized() - shell->direction.Normalized()
                       : eng::Vec2{};
  } else if (aiState == EAiTankState::AviodBullet) {
    // Blue rests for this frame; the next Think chooses by distance again.
    aiState = EAiTankState::Idel;
    aiTratetPath = {};
  }
}

void TankAiBrain::Steer(const AiSenses& senses) {
  const float edge = senses.arenaWidth / 2 - kTuning.aiPatrolMargin;
  switch (aiState) {
    case EAiTankState::Flee:
      aiTratetPath = senses.self.Normalized() - senses.red.Normalized();
      break;
    case EAiTankState::Attack:
      if (senses.self.x > edge) aiTratetPath = {-1, 0};
      else if (senses.self.x < -edge) aiTratetPath = {1, 0};
      break;
    case EAiTankState::AviodBullet:
    case EAiTankState::Idel:
    case EAiTankState::DIe:
      break;
  }
}

bool TankAiBrain::Drives() const {
  switch (aiState) {
    case EAiTankState::AviodBullet: return aiTratetPath.LengthSq() > 0;
    case EAiTankState::Flee:
    case EAiTankState::Attack: return true;
    case EAiTankState::Idel:
    case EAiTankState::DIe: return false;
  }
  return false;
}

}  // namespace TankGame
