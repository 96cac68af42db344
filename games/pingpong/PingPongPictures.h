#pragma once

namespace eng {
class Resources;
}

namespace PingPongGame {

inline constexpr const char* kTablePicture = "GameAssets/PingPongGame/Table";
inline constexpr const char* kNetPicture = "GameAssets/PingPongGame/Net";
inline constexpr const char* kRacketRedPicture = "GameAssets/PingPongGame/RacketRed";
inline constexpr const char* kRacketBluePicture = "GameAssets/PingPongGame/RacketBlue";
inline constexpr const char* kBallPicture = "GameAssets/PingPongGame/Ball";
inline constexpr const char* kShadowPicture = "GameAssets/PingPongGame/Shadow";
inline constexpr const char* kServeRingPicture = "GameAssets/PingPongGame/ServeRing";
inline constexpr const char* kHitRedPicture = "GameAssets/PingPongGame/HitRed";
inline constexpr const char* kHitBluePicture = "GameAssets/PingPongGame/HitBlue";
inline constexpr const char* kBouncePicture = "GameAssets/PingPongGame/Bounce";
inline constexpr const char* kSkinPicture = "GameSkin/PingPongGame";

/// Registers the table seen from above, the net, both rackets, the ball and its shadow, the
/// serve ring, the stroke and bounce bursts and the emblem of the game list.
void RegisterPictures(eng::Resources& resources);

}  // namespace PingPongGame
