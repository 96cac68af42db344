#pragma once

namespace eng {
class Resources;
}

namespace Monopoly {

/// Registers the template "GamePrefabs/MonopolyGame", its pictures, emblem and clips.
void RegisterMonopolyTemplate(eng::Resources& resources);

}  // namespace Monopoly
