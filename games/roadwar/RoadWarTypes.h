#pragma once
#include <string>

namespace RoadWarGame {

/// A gate's operation on the power that passes through it.
enum class EbuffType { add = 0, lose = 1, chen = 2, chu = 3 };
enum class ELongState { Idle = 0, Run = 1, Attack = 2, Roar = 3, Die = 4 };
/// The dragon's size class, which follows its power while it runs.
enum class ELongType { small = 0, secondary = 1, big = 2 };
enum class ELongPoint { left = 0, right = 1 };
/// A swipe's direction; only None, Right and Left occur.
enum class E_DragDir { None = 0, Up = 1, Right = 2, Down = 3, Left = 4 };
enum class ERoadGameType { eat = 0, fightRun = 1, fight = 2, end = 3 };
enum class ERoadSoundName { roadwar_sound_attack = 0, roadwar_sound_roar = 1, roadwar_sound_trigger = 2 };

/// One gate's operation: the sign and its number.
struct IBuffClass {
  int count = 0;
  EbuffType buffType = EbuffType::add;
  constexpr IBuffClass() = default;
  constexpr IBuffClass(int val, EbuffType type) : count(val), buffType(type) {}

  /// The power after this gate: a division drops the fraction toward zero (7 ÷ 3 is 2,
  /// -7 ÷ 3 is -2), and a zero divisor leaves the power as it was.
  int Apply(int power) const;
  /// The gate's label: "+5", "-600", "×2", "÷4".
  std::string Label() const;
};

}  // namespace RoadWarGame
