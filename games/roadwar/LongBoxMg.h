#pragma once
#include <optional>

#include "engine/base/Object.h"
#include "engine/base/Vec2.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"
#include "games/roadwar/RoadWarTuning.h"

namespace eng {
class Animator;
class AudioSource;
class Text;
}  // namespace eng

namespace RoadWarGame {

class RoadWarGameMg;

/// One side's dragon: its lane, power and size class, its animation, the taps and swipes that
/// steer it, the gates it passes, its part of the fight and, for blue against the computer,
/// its choice of lane.
class LongBoxMg : public eng::Component, public eng::IBeginDragHandler, public eng::IEndDragHandler {
 public:
  eng::Ref<eng::Node> longRt;      ///< the dragon's node in its side's road box
  bool isRed = true;
  eng::Ref<eng::Animator> animator;
  eng::Ref<eng::AudioSource> audioSource;
  eng::Ref<eng::Text> fightTxt;    ///< shows the power
  eng::Ref<RoadWarGameMg> game;

  bool isAi = false;
  float aiSelectBigGain = 0.5f;
  bool aiSelect = false;           ///< the computer is deciding on a gate pair
  int buffIndex = -1;              ///< the pair number of the last gate taken

  /// Back to the start of a road: left lane, small, running, power 0.
  void Init();
  void PlayAni(ELongState state);
  void PlaySound(ERoadSoundName name);

  ELongState LongState() const { return longState_; }
  void SetLongState(ELongState s);
  int FightNum() const { return fight_; }
  void SetFightNum(int power);
  ELongType LongType() const { return longType_; }
  void SetLongType(ELongType t);
  ELongPoint LongPoint() const { return longPoint_; }
  void SetLongPoint(ELongPoint p) { longPoint_ = p; }

  /// A press at a screen point: the lane under the finger, when the point is this side's.
  void onMouseClick(eng::Vec2 screenPoint);
  /// One step of the fight: the power drops by a step. False once the power is gone.
  bool FightStep();
  /// The end of the fight for this dragon: it dies, or it roars and its side scores.
  void Lose();
  void Win();

  void Awake() override;
  void Update() override;
  void OnTriggerEnter(eng::Collider& other) override;
  void OnBeginDrag(eng::PointerEventData& e) override;
  void OnEndDrag(eng::PointerEventData& e) override;

 private:
  void OnAi();
  void OnMovePoint(float dt);
  void ReadTaps();
  eng::Routine delayAiC(int leftResult, int rightResult, float delay);
  eng::Routine Celebrate();
  /// The lane on this side's road under a screen point.
  ELongPoint LaneAt(eng::Vec2 screenPoint) const;

  ELongState longState_ = ELongState::Idle;
  ELongType longType_ = ELongType::small;
  ELongPoint longPoint_ = ELongPoint::left;
  int fight_ = 0;
  eng::Vec2 _startTouchPos;
  E_DragDir _dragDir = E_DragDir::None;
};

}  // namespace RoadWarGame
