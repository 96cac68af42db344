#pragma once

namespace eng {
class Resources;
}

namespace dp {

/// Registers the template "GamePrefabs/WhackamoleGame", its skin picture and its clips.
void RegisterWhackamoleGame(eng::Resources& resources);

}  // namespace dp
