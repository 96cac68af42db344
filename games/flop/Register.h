#pragma once

namespace eng {
class Resources;
}

namespace dp {

/// Registers the template "GamePrefabs/FlopGame", its skin picture and its clips.
void RegisterFlopGame(eng::Resources& resources);

}  // namespace dp
