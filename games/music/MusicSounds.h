#pragma once

namespace eng {
class Resources;
}

namespace MusicGame::Sounds {

/// The judgement clips, in the order of EMusiceClickType.
inline constexpr const char* kMiss = "Sound/MusicGame/miss";
inline constexpr const char* kGood = "Sound/MusicGame/good";
inline constexpr const char* kGreat = "Sound/MusicGame/great";
/// The background music, looped while play runs.
inline constexpr const char* kMusic = "Sound/MusicGame/music";

/// Synthesises and registers the clips.
void Register(eng::Resources& resources);

}  // namespace MusicGame::Sounds
