#pragma once
#include <cstdint>

namespace TankGame {

/// The clips of the tank duel, named as the enumerators.
enum class ETankSound : int32_t { trigger = 0, move = 1, shoot = 2 };

/// What the computer's tank is doing.
enum class EAiTankState : int32_t { Idel = 0, AviodBullet = 1, Flee = 2, Attack = 3, DIe = 4 };

inline const char* SoundName(ETankSound s) {
  switch (s) {
    case ETankSound::trigger: return "trigger";
    case ETankSound::move: return "move";
    case ETankSound::shoot: return "shoot";
  }
  return "";
}

inline const char* StateName(EAiTankState s) {
  switch (s) {
    case EAiTankState::Idel: return "Idel";
    case EAiTankState::AviodBullet: return "AviodBullet";
    case EAiTankState::Flee: return "Flee";
    case EAiTankState::Attack: return "Attack";
    case EAiTankState::DIe: return "DIe";
  }
  return "";
}

}  // namespace TankGame
