#pragma once
#include <array>
#include <vector>

#include "engine/base/Object.h"
#include "engine/scene/Component.h"

namespace eng {
class AudioSource;
}

namespace NinjaEscapeGame {

class NinjaEscapeGameMg;

/// The course scroller: the strip of segments moving left at a speed that steps up every
/// five segments, adding segments ahead and destroying those passed.
class NinjaScnenMg : public eng::Component {
 public:
  float moveSpeed = 460;
  float cutMoveSpeed = 460;        ///< the speed now
  eng::Ref<eng::Node> sceneRt;     ///< the strip of segments
  eng::Ref<eng::Node> groundRt;    ///< the floors and the beam, scrolled with the strip
  int passScnen = -1;              ///< segments passed
  /// The nine templates in their three groups, each group mixed at the start.
  std::array<std::array<int, 3>, 3> scenePrefabList{{{0, 1, 2}, {3, 4, 5}, {6, 7, 8}}};
  int addSceneNum = 0;
  eng::Ref<eng::AudioSource> audioSource;  ///< the running loop
  int speedChangeNum = 5;
  float speedChangeGain = 0.25f;
  std::vector<eng::Ref<eng::Node>> addSceneList;
  int removeSseneCount = 0;
  eng::Ref<NinjaEscapeGameMg> game;

  /// The speed after this many passed segments: 460 at first, a quarter faster every five
  /// segments, at most 2000.
  float SpeedFor(int passed) const;
  bool IsPlaying() const;
  /// Starts the running loop unless it already plays.
  void PlayRun();
  /// The strip's offset: 0 at the start, more negative as the course moves left.
  float StripX() const;

  void Start() override;
  void Update() override;

 private:
  void AddScene(int templateIndex);
};

}  // namespace NinjaEscapeGame
