#pragma once

namespace eng {
class Resources;
}

namespace CatGame::Sounds {

inline constexpr const char* kEat = "Sound/CatGame/eat";      ///< a bite
inline constexpr const char* kMusic = "Sound/CatGame/music";  ///< the loop behind play

/// Synthesises and registers the clips.
void Register(eng::Resources& resources);

}  // namespace CatGame::Sounds
