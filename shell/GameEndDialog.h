#pragma once
#include <optional>
#include <string>

#include "core/GameMg.h"
#include "engine/routine/Routine.h"
#include "lang/ILanguageData.h"
#include "shell/ViewBase.h"

namespace eng {
class Animator;
class AudioSource;
class Image;
class ParticleSystem;
class Resources;
class Text;
}  // namespace eng

namespace dp {

/// Announces the winner, counts the game in the tally and leads back home (or on in a
/// tournament) once the leaves have finished their dance.
class GameEndDialog : public ViewBase {
 public:
  eng::Ref<eng::Node> ShowBox;
  eng::Ref<eng::Animator> LeafAniL, LeafAniR;
  eng::Ref<eng::Image> LeafIco;
  eng::Ref<eng::Image> PanleBg;
  eng::Ref<eng::Text> UserTxt;
  eng::Ref<eng::Text> UserTxtAcross;
  eng::Ref<eng::Text> RedScoreTxt, BlueScoreTxt;
  eng::Ref<eng::ParticleSystem> ConfettiWin, ConfettiGold;
  EPkRole WinRole = EPkRole::RED;
  std::optional<Language::IPublicString> langData;
  eng::Ref<eng::AudioSource> audioSource;

  void PlaySound();
  static void RegisterTemplate(eng::Resources& resources);

  void OnDisable() override;

 protected:
  void InitData() override;
  void InitView() override;

 private:
  eng::Routine Leave();
  void ShowScore();
  void Celebrate(bool red);
  bool counted_ = false;
  std::string redScore_, blueScore_;
};

}  // namespace dp
