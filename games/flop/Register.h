#pragma once

namespace eng {
class Resources;
}

namespace FlopGame {

/// Registers the template "GamePrefabs/FlopGame", its skin picture and its clips.
void Register(eng::Resources& resources);

}  // namespace FlopGame
