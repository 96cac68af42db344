#pragma once
#include <string_view>

#include "core/KeyHelp.h"

namespace eng {
class Resources;
}

namespace dp {

/// Registers every minigame's template, pictures and clips.
void RegisterGames(eng::Resources& resources);

/// The keys of the minigame with that template name at one keyboard, or null when it has none.
const GameKeyHelp* KeyHelpOf(std::string_view game);

}  // namespace dp
