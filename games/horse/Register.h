#pragma once

namespace eng {
class Resources;
}

namespace dp {

/// Registers the template "GamePrefabs/HorseRacingGame", its skin picture and its clips.
void RegisterHorseRacingGame(eng::Resources& resources);

}  // namespace dp
