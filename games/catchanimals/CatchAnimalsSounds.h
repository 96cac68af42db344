#pragma once
#include <array>

namespace eng {
class Resources;
}

namespace CatchAnimalsGame::Sounds {

/// The six bleats; each animal picks one.
inline constexpr std::array<const char*, 6> kBleats = {
    "Sound/CatchAnimalsGame/sheep1", "Sound/CatchAnimalsGame/sheep2", "Sound/CatchAnimalsGame/sheep3",
    "Sound/CatchAnimalsGame/sheep4", "Sound/CatchAnimalsGame/sheep5", "Sound/CatchAnimalsGame/sheep6"};
inline constexpr const char* kBoom = "Sound/CatchAnimalsGame/boom";  ///< a bomb goes off in a pen

/// Synthesises and registers the clips.
void Register(eng::Resources& resources);

}  // namespace CatchAnimalsGame::Sounds
