#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace FoodieGame {

/// The food on the plate.
enum class EFoodidFoodType : int32_t { Safe = 0, Danger = 1, Boom = 2, none = 3 };
enum class EFoodidFoodState : int32_t { show = 0, hide = 1 };
enum class EFoodieSoundName : int32_t { foodie_sound_shoot = 0, foodie_sound_fun = 1, foodie_sound_sad = 2, foodie_sound_bomb = 3 };
enum class EFrogState : int32_t { Idle = 0, Attack = 1, Happy = 2, Suffer = 3, CD = 4, Dizz = 5 };

/// The frog animation states, red and blue side by side for each frog state.
enum class EFoodieAniName : int32_t {
  foodie_animation_idleLoopRed = 0,
  foodie_animation_idleLoopBlue,
  foodie_animation_getLessRed,
  foodie_animation_getLessBlue,
  foodie_animation_getRed,
  foodie_animation_getBlue,
  foodie_animation_funRed,
  foodie_animation_funBlue,
  foodie_animation_sadRed,
  foodie_animation_sadBlue,
  foodie_animation_bombRed,
  foodie_animation_bombBlue,
};

inline constexpr std::array<const char*, 12> kFoodieAniNames = {
    "foodie_animation_idleLoopRed", "foodie_animation_idleLoopBlue", "foodie_animation_getLessRed",
    "foodie_animation_getLessBlue", "foodie_animation_getRed",       "foodie_animation_getBlue",
    "foodie_animation_funRed",      "foodie_animation_funBlue",      "foodie_animation_sadRed",
    "foodie_animation_sadBlue",     "foodie_animation_bombRed",      "foodie_animation_bombBlue",
};

inline const char* AniName(EFoodieAniName name) { return kFoodieAniNames[std::size_t(name)]; }

/// The animation a frog of that colour plays in a state.
EFoodieAniName AniFor(EFrogState state, bool isRed);

/// How a food changes its eater's score: a good food +1, a harmful one -1, a bomb -2.
int ScoreChange(EFoodidFoodType type);

const char* TypeName(EFoodidFoodType type);

}  // namespace FoodieGame
