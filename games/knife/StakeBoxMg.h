#pragma once
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace KnifeGame {

/// The stake: it turns while play runs, changing direction every few seconds; it shakes when
/// a knife sticks; between stages it slides out, is cleared and comes back with its preset
/// knives. Stuck knives are its children, so they turn with it.
class StakeBoxMg : public eng::Component {
 public:
  eng::Ref<eng::Node> stakeBoxRt;
  int rotationSpeed = 100;           ///< degrees per second, counter-clockwise when positive
  std::vector<float> randomDegList;  ///< the angles a preset knife may take
  float rotationTime = 0;
  float changeTime = 5;

  /// Readies the stake for a stage with that many preset knives; with isAni it slides out and
  /// back first, and throwing waits until it is back.
  void Init(int knifeNum, bool isAni = true);
  void Refresh(int knifeNum);
  /// Destroys every knife stuck in the stake.
  void RemoveKnife();
  /// A knock from a knife that stuck. A knock during another starts from the rest position,
  /// so knocks in quick succession never move the stake off its place.
  void OnShake();

  void Awake() override;
  void Update() override;

 private:
  eng::Routine AddKnivesNextFrame(int knifeNum);
  eng::Routine SlideOutAndBack(int knifeNum);
  void AddKnives(int knifeNum);
  void StopShake();
  eng::Node* Stake() const;
  eng::TweenRef shake_, slide_;
  eng::RoutineHandle refresh_;
  bool slideDone_ = false;
};

}  // namespace KnifeGame
