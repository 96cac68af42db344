#pragma once

namespace eng {
class Resources;
}

namespace dp {

/// Registers the template "GamePrefabs/ClapHandsGame", its skin picture and its clips.
void RegisterClapHandsGame(eng::Resources& resources);

}  // namespace dp
