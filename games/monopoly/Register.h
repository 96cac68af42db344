#pragma once

namespace eng {
class Resources;
}

namespace dp {

/// Registers the template "GamePrefabs/MonopolyGame", its pictures and its clips.
void RegisterMonopolyGame(eng::Resources& resources);

}  // namespace dp
