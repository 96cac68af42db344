#pragma once
#include "engine/base/Signal.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace ClapHandsGame {

/// One side's hand: rests, slaps across the table or dodges sideways, and tells the
/// controller when each motion begins, lands and ends. Each event passes the hand's side.
class ClapHand : public eng::Component {
 public:
  bool isRed = false;
  bool toHide = false;  ///< defends this bout
  eng::Ref<eng::Node> AttackPoint;
  eng::Ref<eng::Node> handRect;
  eng::Ref<eng::Node> shadowRect;
  eng::Vec2 shadowOffset;
  eng::Vec2 originPos;
  eng::Vec2 readyAttackPos;
  eng::Vec2 attackPos;
  float horOffset = 0;
  bool movede = false;
  bool isReady = false;

  eng::Signal<bool> OnAttackStart;
  eng::Signal<bool> OnAttack;  ///< the moment of impact
  eng::Signal<bool> OnAttackEnd;
  eng::Signal<bool> OnHideStart;
  eng::Signal<bool> OnHideEnd;

  /// Out of the slap's way: far enough from the centre line.
  bool ThanOutTarget() const;

  /// Readies the hand for a bout as the attacker or the defender.
  void Initialize(bool attackIs);
  /// The side's press: a slap or a dodge, once the hand is at rest and still.
  void OnClick();

  void SetPos(eng::Vec2 position);
  void SetScale(float scale);

 private:
  void ToAttack();
  void ToAttackBack();
  void AttackMoveEnd();
  void ToHide();
  void ToShow();
  void HideMoveEnd();
  void ReadyMoveEnd();
  eng::Vec2 Pos() const;
  eng::TweenRef MoveTo(eng::Vec2 to, float seconds, eng::Ease ease);
  eng::TweenRef ScaleFromTo(float from, float to, float seconds, eng::Ease ease);
};

}  // namespace ClapHandsGame
