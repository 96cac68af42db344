#pragma once

namespace eng {
class Resources;
}

namespace dp {

/// Registers the template "GamePrefabs/CountFishGame", its skin picture and its clips.
void RegisterCountFishGame(eng::Resources& resources);

}  // namespace dp
