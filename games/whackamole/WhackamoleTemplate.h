#pragma once

namespace eng {
class Resources;
}

namespace WhackamoleGame {

/// Registers the template "GamePrefabs/WhackamoleGame", the tap ripple, the pictures, the
/// skin "GameSkin/WhackamoleGame" and the clips "Sound/WhackamoleGame/show" and ".../pia".
void RegisterTemplate(eng::Resources& resources);

}  // namespace WhackamoleGame
