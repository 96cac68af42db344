#pragma once

namespace eng {
class Resources;
}

namespace BullFightGame {

/// Registers the template "GamePrefabs/BullfightGame", its pictures and its clips.
void RegisterBullfight(eng::Resources& resources);

}  // namespace BullFightGame
