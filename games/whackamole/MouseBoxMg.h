#pragma once
#include <string>

#include "engine/input/PointerEvents.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "games/whackamole/MouseTypes.h"

namespace eng {
class Animator;
class Image;
}  // namespace eng

namespace WhackamoleGame {

/// One hole of the board: the colour of its mole, the mole's up-and-down cycle, hits, and the
/// computer's reaction to each mole that comes up.
class MouseBoxMg : public eng::Component, public eng::IPointerClickHandler {
 public:
  eng::Ref<eng::Node> moveBoxRt;  ///< the rising part
  eng::Ref<eng::Image> mouseImg;  ///< on a node of its own, turned round for blue across the device
  std::string hitSpr, buleSpr, redSpr;  ///< pictures: hit, blue and red mole
  eng::Ref<eng::Node> shadowGo;         ///< shown while the mole is up
  eng::Ref<eng::Node> showAniGo, hideAniGo;
  eng::Ref<eng::Animator> animator;

  EMouseType MouseType = EMouseType::Die;
  EMouseState MouseState = EMouseState::Hide;

  float aiHitBlueGain = 1;
  float aiHitRedGain = 0.2f;
  float aiDelayHitTime = 0.5f;  ///< the computer's reaction to the mole now up

  void Init();
  /// A new colour, and a new wait before the next rise.
  void RefreshGame();
  void OnShow();
  void OnHide();
  void OnHit();
  /// The mole is up and play runs: a hit now scores.
  bool Hittable() const;
  void OnAi();

  void Awake() override;
  void OnPointerClick(eng::PointerEventData&) override { OnHit(); }

 private:
  eng::Routine WaitToShow();
  eng::Routine StayUp();
  eng::Routine AiDelayClick(float seconds);
  eng::Routine AfterHit();
  void MoveTo(float y, float seconds, eng::Ease ease, void (MouseBoxMg::*done)());
  void RiseDone();
  void FallDone();
  void StopMove();

  eng::RoutineHandle CAiDelayClick, CHide, CShow;
  eng::TweenRef move_;
};

}  // namespace WhackamoleGame
