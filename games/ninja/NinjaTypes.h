#pragma once

namespace NinjaEscapeGame {

/// What a ninja ran into.
enum class ENinjaPropType { Obstacle = 0, Magma = 1, Hp = 2 };
enum class ENinjaRoleState { Idle = 0, Jump = 1, Run_Down = 2, Run_up = 3 };
enum class ENinjaRoleAni { Run = 0, Jump = 1 };
enum class ENinjaSound { ninja_sound_damage = 0, ninja_sound_jump = 1, ninja_sound_redHeart = 2, ninja_sound_run = 3 };

/// The change of life points a prop brings.
constexpr int LifeChange(ENinjaPropType kind) {
  switch (kind) {
    case ENinjaPropType::Obstacle: return -2;
    case ENinjaPropType::Magma: return -3;
    case ENinjaPropType::Hp: return 1;
  }
  return -1;
}

}  // namespace NinjaEscapeGame
