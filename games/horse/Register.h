#pragma once

namespace eng {
class Resources;
}

namespace HorseRacing {

/// Registers the template "GamePrefabs/HorseRacingGame", its skin picture and its clips.
void Register(eng::Resources& resources);

}  // namespace HorseRacing
