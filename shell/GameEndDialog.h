#pragma once
#include <optional>

#include "core/GameMg.h"
#include "engine/routine/Routine.h"
#include "lang/ILanguageData.h"
#include "shell/ViewBase.h"

namespace eng {
class Animator;
class AudioSource;
class Image;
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
  bool counted_ = false;
};

}  // namespace dp
