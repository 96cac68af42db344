#pragma once
#include <cstdint>

namespace PingPongGame {

/// Who struck the ball last.
enum class EBallType : int32_t { Idle = 0, redHit = 1, blueHit = 2 };

/// Where the ball is in a point: waiting for the serve, flying to its landing point, flying on
/// after the bounce, or the point is over.
enum class EBallState : int32_t { Idle = 0, Hit = 1, Rebound = 2, fail = 3 };

/// The ball's two clips.
enum class EBallSoundName : int32_t { hit = 0, rebound = 1 };

/// The ball's three short effects: a red stroke, a blue stroke, a bounce on the table.
enum class EBallAniName : int32_t { red = 0, blue = 1, table = 2 };

inline const char* SideName(bool red) { return red ? "red" : "blue"; }

}  // namespace PingPongGame
