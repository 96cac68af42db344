#pragma once
#include <optional>

#include "core/GameMg.h"
#include "engine/base/Color.h"
#include "engine/routine/Routine.h"
#include "lang/ILanguageData.h"
#include "shell/ViewBase.h"

namespace eng {
class CanvasGroup;
class Image;
class Resources;
class Slider;
class Text;
}  // namespace eng

namespace dp {

/// The difficulty dialog: a slider from easy to hard over a strip of three pictures, which
/// snaps to the nearest level when released.
class GameMadeDialog : public ViewBase {
 public:
  eng::Ref<eng::Node> BtnRetrunGo, BtnPalyGo;
  eng::Ref<eng::Slider> SliderMode;
  eng::Ref<eng::Image> SliderDi, SliderBar;
  eng::Ref<eng::Node> IcoMoveRt;
  eng::Ref<eng::CanvasGroup> ico1Group, ico2Group, ico3Group;
  eng::Ref<eng::Text> ModeTxt;
  std::optional<Language::IPublicString> langData;
  EGameMode gameMode = EGameMode::normal;
  eng::Color Color_Easy{0.4117647f, 0.7058824f, 0.22352941f, 1};
  eng::Color Color_Normal{1, 0.7490196f, 0.02745098f, 1};
  eng::Color Color_Hard{0.8627451f, 0.2784314f, 0.09803922f, 1};
  bool sliderIsDown = false;
  eng::RoutineHandle CRunBar;

  void onSliderVal(float val);
  void onModeChange(EGameMode mode);
  void onSliderDown();
  void onSliderUp();
  eng::Routine IRunBar(float b);
  void JoinGame();
  /// One level easier (-1) or harder (+1), from the keys.
  void StepDifficulty(int step);

  void Start() override;
  void OnDisable() override;
  static void RegisterTemplate(eng::Resources& resources);

 protected:
  void InitData() override;
  void InitView() override {}

 private:
  eng::Routine FollowFinger(float val);
  void SetStripX(float x);
  void ShowModeText(EGameMode mode);
  void ShowPlayLabelOn(eng::Color fill);
  std::vector<uint64_t> subscriptions_;
};

}  // namespace dp
