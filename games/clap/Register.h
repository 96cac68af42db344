#pragma once

namespace eng {
class Resources;
}

namespace ClapHandsGame {

/// Registers the template "GamePrefabs/ClapHandsGame", its skin picture and its clips.
void Register(eng::Resources& resources);

}  // namespace ClapHandsGame
