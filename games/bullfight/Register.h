#pragma once

namespace eng {
class Resources;
}

namespace BullFightGame {

/// Registers the template "GamePrefabs/BullfightGame", its skin picture and its clips.
void Register(eng::Resources& resources);

}  // namespace BullFightGame
