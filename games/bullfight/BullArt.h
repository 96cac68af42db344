#pragma once

namespace eng {
class Resources;
}

namespace BullFightGame {

/// Where the bullfight's pictures are registered. Bull parts come in one picture per side;
/// every bull picture is drawn facing up (its head toward +y) and turned for blue.
namespace BullArt {
inline constexpr const char* kSkin = "GameSkin/BullfightGame";
inline constexpr const char* kTrack = "GameAssets/BullfightGame/Track";
inline constexpr const char* kRope = "GameAssets/BullfightGame/Rope";
inline constexpr const char* kFlash = "GameAssets/BullfightGame/Flash";
inline constexpr const char* kRipple = "GameAssets/BullfightGame/Ripple";
inline constexpr const char* kHint = "GameAssets/BullfightGame/TapHint";
inline constexpr const char* kBodyRed = "GameAssets/BullfightGame/BodyRed";
inline constexpr const char* kBodyBlue = "GameAssets/BullfightGame/BodyBlue";
inline constexpr const char* kHoofRed = "GameAssets/BullfightGame/HoofRed";
inline constexpr const char* kHoofBlue = "GameAssets/BullfightGame/HoofBlue";
inline constexpr const char* kTailRed = "GameAssets/BullfightGame/TailRed";
inline constexpr const char* kTailBlue = "GameAssets/BullfightGame/TailBlue";

/// Registers every picture above.
void Register(eng::Resources& resources);
}  // namespace BullArt

}  // namespace BullFightGame
