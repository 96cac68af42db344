#pragma once
#include <cstdint>

namespace WhackamoleGame {

/// The colour of the mole in a hole; `Die` while there is none (between a hit and the next
/// colour choice).
enum class EMouseType : int32_t { Red = 0, Blue = 1, Die = 2 };

/// `Show`: fully up and hittable (also during the fall); `Hide`: down or rising; `Die`: just hit.
enum class EMouseState : int32_t { Show = 0, Hide = 1, Die = 2 };

/// The game's clips, by name.
enum class EMouseSound : int32_t { show = 0, pia = 1 };

inline const char* SoundName(EMouseSound s) { return s == EMouseSound::show ? "show" : "pia"; }

}  // namespace WhackamoleGame
