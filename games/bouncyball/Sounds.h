#pragma once
#include <array>

#include "engine/scene/Component.h"

namespace eng {
class AudioSource;
class Node;
class Resources;
struct AudioClip;
}  // namespace eng

namespace BouncyBallGame {

inline constexpr const char* kClipStart = "Sound/BouncyBallGame/start";
inline constexpr const char* kClipScore = "Sound/BouncyBallGame/score";
inline constexpr const char* kClipElasto1 = "Sound/BouncyBallGame/elasto1";
inline constexpr const char* kClipElasto2 = "Sound/BouncyBallGame/elasto2";

/// The game's four clips on one audio source at the root of the game. Anything inside the
/// game plays them through `Play`, which finds the instance above it and respects the sound
/// switch.
class Sounds : public eng::Component {
 public:
  enum class Clip { Start = 0, Score = 1, Elasto1 = 2, Elasto2 = 3 };

  eng::Ref<eng::AudioSource> source;
  const eng::AudioClip* startClip = nullptr;
  const eng::AudioClip* scoreClip = nullptr;
  const eng::AudioClip* elastoClip1 = nullptr;  ///< a rail lights up
  const eng::AudioClip* elastoClip2 = nullptr;  ///< the ball touches a saucer

  /// Plays the clip once through the Sounds of from's game, when there is one and sound is on.
  static void Play(const eng::Node* from, Clip clip);
  /// Synthesises the four clips and registers them under "Sound/BouncyBallGame/".
  static void RegisterClips(eng::Resources& resources);

 private:
  const eng::AudioClip* ClipFor(Clip clip) const;
};

}  // namespace BouncyBallGame
