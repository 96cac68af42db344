#pragma once

namespace eng {
class Resources;
}

namespace CountFish {

/// Pictures of the pond, drawn by code.
namespace Art {
inline constexpr const char* kPond = "GameAssets/CountFishGame/Pond";
/// The pond's sandy rim, drawn over the fish, with a bank at the left end of the centre line
/// where the exit control sits.
inline constexpr const char* kPondRim = "GameAssets/CountFishGame/PondRim";
inline constexpr const char* kFish1 = "GameAssets/CountFishGame/Fish1";
inline constexpr const char* kFish2 = "GameAssets/CountFishGame/Fish2";
inline constexpr const char* kMinus = "GameAssets/CountFishGame/Minus";
inline constexpr const char* kAddFish = "GameAssets/CountFishGame/AddFish";
inline constexpr const char* kSkin = "GameSkin/CountFishGame";

void Register(eng::Resources& resources);
}  // namespace Art

}  // namespace CountFish
