/*
 * Gives the names under which the game's pictures are registered and looked up, plus the one call
 * that registers them; templates refer to pictures through these constants, so a changed path
 * stays in step on both sides.
 */
#pragma once

namespace eng {
class Resources;
}

namespace PinballGame {

inline constexpr const char* kBoxRedPicture = "GameAssets/PinballGame/BoxRed";
inline constexpr const char* kBoxBluePicture = "GameAssets/PinballGame/BoxBlue";
inline constexpr const char* kAddBoxPicture = "GameAssets/PinballGame/AddBox";
inline constexpr const char* kBallRedPicture = "GameAssets/PinballGame/BallRed";
inline constexpr const char* kBallBluePicture = "GameAssets/PinballGame/BallBlue";
inline constexpr const char* kBaseRedPicture = "GameAssets/PinballGame/BaseRed";
inline constexpr const char* kBaseBluePicture = "GameAssets/PinballGame/BaseBlue";
inline constexpr const char* kBarrelRedPicture = "GameAssets/PinballGame/BarrelRed";
inline constexpr const char* kBarrelBluePicture = "GameAssets/PinballGame/BarrelBlue";
inline constexpr const char* kFieldPicture = "GameAssets/PinballGame/Field";
inline constexpr const char* kFramePicture = "GameAssets/PinballGame/Frame";
// The emblem has its own GameSkin prefix, and the game's templates place it nowhere in the field.
inline constexpr const char* kSkinPicture = "GameSkin/PinballGame";

/// Registers the boxes, balls, launcher parts, the field with its frame, and the emblem.
void RegisterPictures(eng::Resources& resources);

}  // namespace PinballGame
