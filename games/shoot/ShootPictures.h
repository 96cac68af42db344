#pragma once

namespace eng {
class Resources;
}

namespace ShootGame {

/// Picture paths of the guns, shots, targets, fire buttons, rails and the skin, all drawn by
/// code. Guns point up, their pivot at the bottom middle of their box.
namespace Pictures {
inline constexpr const char* GunRed = "GameAssets/ShootGame/GunRed";
inline constexpr const char* GunBlue = "GameAssets/ShootGame/GunBlue";
inline constexpr const char* ShotRed = "GameAssets/ShootGame/ShotRed";
inline constexpr const char* ShotBlue = "GameAssets/ShootGame/ShotBlue";
inline constexpr const char* TargetRed = "GameAssets/ShootGame/TargetRed";
inline constexpr const char* TargetBlue = "GameAssets/ShootGame/TargetBlue";
inline constexpr const char* FireRed = "GameAssets/ShootGame/FireRed";
inline constexpr const char* FireBlue = "GameAssets/ShootGame/FireBlue";
inline constexpr const char* Bullet = "GameAssets/ShootGame/Bullet";
inline constexpr const char* Rail = "GameAssets/ShootGame/Rail";
inline constexpr const char* Counter = "GameAssets/ShootGame/Counter";
inline constexpr const char* Skin = "GameSkin/ShootGame";

void Register(eng::Resources& resources);
}  // namespace Pictures

}  // namespace ShootGame
