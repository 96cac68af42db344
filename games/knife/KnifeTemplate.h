#pragma once

namespace eng {
class Resources;
}

namespace KnifeGame {

/// Registers the template "GamePrefabs/KnifeGame", the knife and the two effect templates,
/// the pictures, the skin "GameSkin/KnifeGame" and the clips "Sound/KnifeGame/hit" and
/// ".../trigger".
void RegisterTemplate(eng::Resources& resources);

}  // namespace KnifeGame
