#pragma once

namespace BirdGame {

/// A bird drifts towards its own side (`Idle`) or flies the other way for a moment (`Fly`).
/// `Die` is kept for its number: a crashed bird keeps the state it had.
enum class EBirdState { Idle = 0, Die = 1, Fly = 2 };

/// Clip names: the crash and the flap.
enum class EBirdSoundName { trigger = 0, ninja_sound_jump = 1 };

/// Which edge a bar sticks in from.
enum class EPipelineType { right = 0, left = 1 };

}  // namespace BirdGame
