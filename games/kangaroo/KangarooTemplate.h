#pragma once

namespace eng {
class Resources;
}

namespace KanGarooGame {

inline constexpr const char* kGameName = "KanGarooGame";
inline constexpr const char* kTemplate = "GamePrefabs/KanGarooGame";

/// Registers the race's template, the piece templates, the pictures and the clips.
void RegisterTemplate(eng::Resources& resources);

}  // namespace KanGarooGame
