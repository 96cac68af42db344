#pragma once
#include <cstdint>

namespace KnifeGame {

/// Whose knife it is; `fix` is a preset knife of neither side, stuck in the stake before the
/// stage starts, that never moves by itself.
enum class EKnifeType : int32_t { red = 0, blue = 1, fix = 2 };

/// `Idle`: ready in its side's hand; `Hit`: stuck in the stake; `Shoot`: flying at the stake;
/// `Rebound`: bouncing away off another knife.
enum class EKnifeState : int32_t { Idle = 0, Hit = 1, Shoot = 2, Rebound = 3 };

/// The knife's clips, by name.
enum class EKnifeSoundName : int32_t { hit = 0, trigger = 1 };

inline const char* SoundName(EKnifeSoundName s) { return s == EKnifeSoundName::hit ? "hit" : "trigger"; }

}  // namespace KnifeGame
