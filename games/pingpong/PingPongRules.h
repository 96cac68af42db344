#pragma once
#include "engine/base/Vec2.h"
#include "games/pingpong/PingPongTuning.h"

namespace eng {
class Random;
}

namespace PingPongGame {

/// The rules of ping-pong that decide a point or a game, free of the scene so they can be
/// checked on their own. Positions are in the table's space.
namespace Rules {

/// Red serves points 1 and 2, blue 3 and 4, and so on, whatever the score.
bool RedServes(int redScore, int blueScore);
/// First to 7; there is no two-point margin.
bool IsGameOver(int redScore, int blueScore);

int Draw(IntRange range, eng::Random& random);
int Draw(const Spread& spread, eng::Random& random);

/// A landing point kept on the table: beyond a side it is pulled back near that side, and it
/// lies at most ballFallY + landingDepth from the net.
eng::Vec2 ClampLanding(eng::Vec2 target, eng::Random& random);

/// How a racket's movement since its stroke bends the shot. `moved` is the racket's movement,
/// `ballX` where the ball is now; only a push towards the net lengthens the shot, and a wider
/// sideways swipe bends it more than in proportion.
eng::Vec2 SwipeOffset(bool red, eng::Vec2 moved, float ballX, eng::Random& random);

/// True when a ball that moved from `from` to `now` has reached `target`: it is close, or it
/// went past it during a long frame.
bool ReachedTarget(eng::Vec2 from, eng::Vec2 now, eng::Vec2 target);

/// The difficulty tables; a mode outside easy..hard gets the defaults.
float BallSpeed(bool twoPeople, int mode);
float AiGain(int mode);
float AiSpeed(int mode);
/// The sideways offset of a computer shot (0 for an unknown mode).
int AiShotOffset(int mode, eng::Random& random);

}  // namespace Rules
}  // namespace PingPongGame
