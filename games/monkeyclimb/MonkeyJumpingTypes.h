#pragma once
#include <cstdint>

namespace MonkeyJumping {

/// `Jump`: rising; `Down`: the short descent onto the next level, or a fall.
enum class EMonkeyState : int32_t { Idle = 0, Jump = 1, Down = 2 };

/// The monkey's animation states, played by the value's name (both sides share them; each
/// side's template draws its own colours).
enum class EMonkeyAni : int32_t {
  monkey_animation_idle = 0,
  monkey_animation_jump_red = 1,
  monkey_animation_whereabouts_red = 2,
  monkey_animation_balance01_red = 3,
  monkey_animation_balance02_red = 4,
  monkey_animation_fall_red = 5,
};

inline const char* AniName(EMonkeyAni a) {
  switch (a) {
    case EMonkeyAni::monkey_animation_idle: return "monkey_animation_idle";
    case EMonkeyAni::monkey_animation_jump_red: return "monkey_animation_jump_red";
    case EMonkeyAni::monkey_animation_whereabouts_red: return "monkey_animation_whereabouts_red";
    case EMonkeyAni::monkey_animation_balance01_red: return "monkey_animation_balance01_red";
    case EMonkeyAni::monkey_animation_balance02_red: return "monkey_animation_balance02_red";
    case EMonkeyAni::monkey_animation_fall_red: return "monkey_animation_fall_red";
  }
  return "monkey_animation_idle";
}

}  // namespace MonkeyJumping
