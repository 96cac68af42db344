#pragma once
#include <string>

#include "games/miner/SuperMinersTypes.h"

namespace eng {
class Resources;
}

namespace SuperMinersGame {

/// The catalog name: the key of the game everywhere (catalog, trace, analytics).
inline constexpr const char* kGameName = "SuperMinersGame";
inline constexpr const char* kTemplate = "GamePrefabs/SuperMinersGame";
/// The claws' physics layer: the computer's aim ray looks through claws.
inline constexpr const char* kClawLayer = "MinerClaw";

/// "Prefabs/SuperMinersGame/" + the kind's name: one treasure of that kind.
std::string StonePrefab(EStoneType type);

/// Registers the templates the host and the field instantiate.
void RegisterTemplate(eng::Resources& resources);

}  // namespace SuperMinersGame
