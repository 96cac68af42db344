#pragma once

namespace eng {
class Resources;
}

namespace KnifeGame {

/// Registers the template "GamePrefabs/KnifeGame" with its pictures and clips.
void Register(eng::Resources& resources);

}  // namespace KnifeGame
