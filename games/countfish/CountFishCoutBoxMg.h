#pragma once
#include <cstdint>

#include "engine/base/Signal.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace eng {
class AudioSource;
struct AudioClip;
class Button;
class CanvasGroup;
class Image;
class Random;
class Text;
}  // namespace eng

namespace CountFish {

class FishGameMg;

/// One side's counter: plus and minus set a number, which is submitted one second after the
/// last press. Against the computer, blue's box guesses on its own.
class CountFishCoutBoxMg : public eng::Component {
 public:
  eng::Ref<eng::AudioSource> audioSource;
  eng::Ref<eng::Button> btnAdd;
  eng::Ref<eng::Button> btnLose;
  eng::Ref<eng::Text> numText;
  eng::Ref<eng::CanvasGroup> numTextGroup;
  eng::Ref<eng::Node> numTextRt;
  eng::Ref<eng::Node> numMaskImgRt;  ///< the submit bar, grows upwards
  bool IsRed = true;
  bool IsAi = false;
  int fishCount = 0;
  eng::RoutineHandle CAniConfirm;
  float confirmTime;
  int32_t confirmImgHeight;
  bool isConfirm = false;
  bool isPalyErrorAni = false;
  const eng::AudioClip* tapClip = nullptr;  ///< a press, or the computer showing its guess

  CountFishCoutBoxMg();

  void OnAdd();
  void OnLose();

  struct Guess {
    int number;
    bool right;
  };
  /// The computer's guess at the true number, right with the given chance.
  static Guess MakeGuess(int trueCount, float rightChance, eng::Random& random);

  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  void OnGameRefresh();
  void refreshConfirm();
  void ShowNumber();
  void OnConfirm(float dt);
  void Judge();
  void PlayRight();
  void PlayWrong();
  void ErrorShakeStep();
  void ReadKeys();
  void Play(const eng::AudioClip* clip);
  void Press(int count);
  eng::Routine AiGuess();

  float barHeight_ = 0;
  float shakeAngle_ = 0, shakeAmplitude_ = 0, shakeDir_ = 1;
  bool shakeReturning_ = false;
  eng::Ref<FishGameMg> game_;  ///< the game whose bouts this box follows
  eng::Signal<>::Id addId_ = 0, loseId_ = 0, refreshId_ = 0;
};

}  // namespace CountFish
