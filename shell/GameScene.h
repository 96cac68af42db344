#pragma once
#include "engine/routine/Routine.h"
#include "shell/ButtonSubscriptions.h"
#include "shell/ViewBase.h"

namespace eng {
class AudioSource;
class Resources;
class Text;
}  // namespace eng

namespace dp {

/// The home screen: the red/blue tally with the leader's character pulsing, the tournament
/// button, the home music and the game list.
class GameScene : public ViewBase {
 public:
  eng::Ref<eng::Node> matchGo;
  eng::Ref<eng::Node> languageGo;  ///< opens the language dialog
  eng::Ref<eng::Text> RedGradeText, BlueGradeText;
  eng::Ref<eng::Node> redRoleRt, blueRoleRt;
  eng::Ref<eng::AudioSource> audioSource;
  float joinTime = 0;

  void SetPkGrade();
  void OnRoleWin(eng::Node* tf);
  void OnMatch();
  void PlayBgm();
  void StopBgm();

  void Start() override;
  void Update() override;
  void OnDisable() override;

  static void RegisterTemplate(eng::Resources& resources);

 protected:
  void InitData() override;
  void InitView() override;

 private:
  ButtonSubscriptions buttons_;
};

}  // namespace dp
