#pragma once
#include <array>

#include "engine/routine/Routine.h"
#include "shell/ViewBase.h"

namespace eng {
class AudioSource;
class Image;
class Resources;
}  // namespace eng

namespace dp {

/// The countdown before play: 3, 2, 1, then the host starts the game.
class StartAniDialog : public ViewBase {
 public:
  eng::Ref<eng::Image> NumImg;
  std::array<std::string, 3> numArr;  ///< picture paths of 1, 2 and 3
  eng::Ref<eng::AudioSource> audioSource;

  static void RegisterTemplate(eng::Resources& resources);

 protected:
  void InitData() override {}
  void InitView() override;

 private:
  eng::Routine RunAni();
  void Show(int i);
};

}  // namespace dp
