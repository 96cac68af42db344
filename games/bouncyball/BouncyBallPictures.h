#pragma once

namespace eng {
class Resources;
}

namespace BouncyBallGame {

inline constexpr const char* kArenaPicture = "GameAssets/BouncyBallGame/Arena";
inline constexpr const char* kBallPicture = "GameAssets/BouncyBallGame/Ball";
inline constexpr const char* kUfoRedPicture = "GameAssets/BouncyBallGame/UFORed";
inline constexpr const char* kUfoBluePicture = "GameAssets/BouncyBallGame/UFOBlue";
inline constexpr const char* kGoalGlowPicture = "GameAssets/BouncyBallGame/GoalGlow";
inline constexpr const char* kSkinPicture = "GameSkin/BouncyBallGame";

/// The size the saucer pictures are drawn for; the ball picture is drawn for a square of
/// kBallPictureScale times the ball's diameter, its glow reaching past the ball.
inline constexpr float kUfoPictureWidth = 260;
inline constexpr float kUfoPictureHeight = 140;
inline constexpr float kBallPictureScale = 1.4f;

/// Registers the starry field, the ball, the two saucers, the goal glow and the emblem.
void RegisterPictures(eng::Resources& resources);

}  // namespace BouncyBallGame
