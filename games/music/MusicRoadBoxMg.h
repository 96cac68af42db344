#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "games/music/MusicTypes.h"
#include "util/ObjectPool.h"

namespace eng {
class Animator;
class AudioSource;
class Button;
struct AudioClip;
}  // namespace eng

namespace MusicGame {

class MusicSliderMg;
class MusicTxtEffectMg;

/// One road of one side: its button, its falling tiles, the judgement of presses and
/// releases, the feedback, and (blue against the computer) the computer that plays it.
class MusicRoadBoxMg : public eng::Component {
 public:
  eng::Ref<eng::Button> btnPlay;
  eng::Ref<eng::Node> ligthImg;
  eng::Ref<MusicTxtEffectMg> mGoodEf, mGreatEf;
  eng::Ref<eng::Animator> animator;
  eng::Ref<eng::Node> sliderBox;
  std::function<MusicSliderMg*(eng::Node*)> sliderTemplate;
  bool isRed = true;
  eng::Ref<eng::AudioSource> audioSource;
  std::vector<const eng::AudioClip*> audioClipList;  ///< miss, good, great
  const char* key = nullptr;  ///< the keyboard key that plays this road

  bool isAi = false;
  std::vector<eng::Ref<MusicSliderMg>> mSliderList;
  float aiGain = 0.5f;
  float aiGoodGain = 0.8f;
  EMusiceClickType aiClickType = EMusiceClickType::miss;
  bool aiIsClickType = false;
  eng::Ref<MusicSliderMg> mAiOnSlider;
  eng::Ref<MusicSliderMg> mCheckSliderMg;
  EMusiceClickType sliderXianClickType = EMusiceClickType::miss;
  float xianTime = 0;

  void AddSliderGo(EMusicSliderType type, int height);
  void OnBtnDown();
  void OnBtnUp();
  /// The lowest tile on the road, or null.
  MusicSliderMg* LowestShown() const;
  /// A finger (or the computer) holds a hold tile on this road.
  bool Holding() const;

  void Awake() override;
  void Update() override;

 private:
  void OnCheckSliderMg();
  void OnBtnClick();
  void OnXianDown();
  void OnClickType(EMusiceClickType type);
  void RemoveSliderGo(MusicSliderMg* tile);
  void OnSliderSort();
  void ShowLigth();
  void PlayAni(EMusicAniName name);
  void PlaySound(EMusiceClickType type);
  void OnAi();
  void OnAiIfClick();
  void AiClick(MusicSliderMg& tile);
  float AiPressBelow() const;
  /// The remembered tile, while it is still the tile that was pressed.
  MusicSliderMg* Checked() const;
  bool Playing() const;
  eng::Routine HideLigth();

  dp::ObjectPool<MusicSliderMg> pool_;
  uint32_t checkedTurn_ = 0;
  eng::RoutineHandle CLigth;
};

}  // namespace MusicGame
