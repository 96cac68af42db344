#pragma once

namespace eng {
class Resources;
}

namespace dp {

/// Registers the template "GamePrefabs/BullfightGame", its skin picture and its clips.
void RegisterBullfightGame(eng::Resources& resources);

}  // namespace dp
