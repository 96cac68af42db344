#pragma once
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
}

namespace KnifeGame {

class KnifeAiTriggerMg;
class KnifeMg;

/// One side's clip of knives for a stage: the icons of the knives, the ready knife, throwing
/// on a tap in the side's half (or its key), and, for blue against the computer, when to throw.
class BulletClipMg : public eng::Component {
 public:
  std::string redSpr, blueSpr;  ///< icon of a knife not yet thrown, by side
  std::string yesSpr, noSpr;    ///< icon of a knife that stuck or bounced
  bool isRed = true;
  bool isAi = false;
  std::vector<eng::Ref<eng::Image>> tipsKnifeImgList;  ///< one icon per knife of a stage
  int knifeIndex = 0;                                  ///< the next knife
  /// The computer's zones on the screen's left and right of its throwing line.
  eng::Ref<KnifeAiTriggerMg> mKnifeAiTriggerLeft, mKnifeAiTriggerRigth;
  eng::Ref<KnifeMg> mKnifeMg;  ///< the ready knife, or none

  float aiGain = 0.4f;
  float aiDelayTime = 1;
  float beAiDelayTime = 0;
  float aiFailMaxTime = 2;
  float aiHitMaxTime = 3;
  bool aiIsHit = false;

  /// A fresh clip for a stage: every icon unthrown, and a ready knife.
  void Init();
  /// Throws the ready knife, if there is one.
  void OnShoot();
  /// A thrown knife stuck (hit) or bounced: its icon, the point, and the clip's end.
  void UpdateIco(int index, bool hit);

  void Awake() override;
  void Update() override;

 private:
  void AiDecide();
  void AiTurn();
  void ReadInput();
  void OnPointerDown(float y);
  void MakeReadyKnife();
  eng::Routine NextKnife();
  eng::Routine EndClip();
  eng::RoutineHandle nextKnife_, endClip_;
};

}  // namespace KnifeGame
