#pragma once

namespace eng {
class Resources;
}
namespace dp {
struct GameKeyHelp;
}

namespace FoodieGame {

/// Registers the template "GamePrefabs/FoodieGame", its skin picture and its clips.
void Register(eng::Resources& resources);

/// Its keys at one keyboard, for its information dialog.
dp::GameKeyHelp Keys();

}  // namespace FoodieGame
