#pragma once

namespace eng {
class Resources;
}

namespace Monopoly {

/// The catalog name: the key of the game everywhere (catalog, trace, analytics).
inline constexpr const char* kGameName = "MonopolyGame";
/// The catalog name's template, which the host instantiates.
inline constexpr const char* kTemplate = "GamePrefabs/MonopolyGame";

/// Registers the template: the ring of squares, the tokens, the die, the purses, the roll
/// panels and the prompts, wired with the values of MonopolyTuning.h.
void RegisterTemplate(eng::Resources& resources);

}  // namespace Monopoly
