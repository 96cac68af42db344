#pragma once
#include <cstdint>

namespace SnakeGame {

/// The clips of the snake duel, named as the enumerators: a crash, and a new head or segment.
enum class ESnakeSoundName : int32_t { trigger = 0, add = 1 };

inline const char* SoundName(ESnakeSoundName s) { return s == ESnakeSoundName::trigger ? "trigger" : "add"; }

}  // namespace SnakeGame
