#pragma once

namespace eng {
class Resources;
}

namespace WhackamoleGame {

/// Registers the template "GamePrefabs/WhackamoleGame", its skin picture and its clips.
void Register(eng::Resources& resources);

}  // namespace WhackamoleGame
