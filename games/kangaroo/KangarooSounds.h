#pragma once

namespace eng {
class Resources;
}

namespace KanGarooGame {

/// The race's clips, under "Sound/KanGarooGame/".
namespace Sounds {
inline constexpr const char* Jump = "Sound/KanGarooGame/jump";
inline constexpr const char* Down = "Sound/KanGarooGame/down";
inline constexpr const char* Fall = "Sound/KanGarooGame/fall";
inline constexpr const char* Tick = "Sound/KanGarooGame/tick";

/// Synthesises and registers them: the springy take-off, the soft thump of a landing, the
/// whistle of a fall and the clock's tick in the last seconds.
void Register(eng::Resources& resources);
}  // namespace Sounds

}  // namespace KanGarooGame
