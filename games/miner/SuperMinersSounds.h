#pragma once
#include <string>

#include "games/miner/SuperMinersTypes.h"

namespace eng {
class Resources;
}

namespace SuperMinersGame::Sounds {

inline constexpr const char* kRope = "Sound/SuperMinersGame/rope";  ///< the winch rattles while the rope moves
inline constexpr const char* kBar = "Sound/SuperMinersGame/bar";    ///< the claw is let go
/// "Sound/SuperMinersGame/" + the clip's name.
std::string ClampClip(EClampSoundName name);

/// Synthesises and registers the clips.
void Register(eng::Resources& resources);

}  // namespace SuperMinersGame::Sounds
