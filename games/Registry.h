#pragma once

namespace eng {
class Resources;
}

namespace dp {

/// Registers every minigame's template, pictures and clips.
void RegisterGames(eng::Resources& resources);

}  // namespace dp
