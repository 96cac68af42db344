#pragma once

namespace eng {
class Resources;
}

namespace HorseRacing {

/// Registers the horse racing template "GamePrefabs/HorseRacingGame", the score pop-up
/// template, the pictures and the clips.
void RegisterHorseRacing(eng::Resources& resources);

}  // namespace HorseRacing
