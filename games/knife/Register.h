#pragma once

namespace eng {
class Resources;
}

namespace dp {

/// Registers the template "GamePrefabs/KnifeGame" with its pictures and clips.
void RegisterKnifeGame(eng::Resources& resources);

}  // namespace dp
