#pragma once
#include <vector>

#include "engine/base/Object.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "games/monkeyclimb/MonkeyJumpingTypes.h"

namespace eng {
class Animator;
}

namespace MonkeyJumping {

class BananaMg;
class MonkeyJumpingGameMg;
class WoodMg;

/// One side's monkey: jumps a level up on a tap (or its side's action key), lands on the plank
/// under it or falls back down, rides its plank, and plays blue itself against the computer.
/// Positions are anchored positions in the side's column, ground at 0, +y up the stack.
class MonkeyMg : public eng::Component {
 public:
  eng::Ref<eng::Node> monkeyRt;
  eng::Ref<eng::Animator> animator;
  bool isRed = true;
  eng::Ref<BananaMg> mBananaMg;
  std::vector<eng::Ref<WoodMg>> mWoodMgList;  ///< the side's sliding planks, bottom first
  eng::Ref<MonkeyJumpingGameMg> game;

  bool isAi = false;
  int paddingHeight = 258;
  int jumpHeight = 80;
  float speed = 0;

  EMonkeyState monkeyState = EMonkeyState::Idle;
  eng::Ref<WoodMg> mWoodMg;  ///< the plank ridden, or none
  float woodOffX = 0;
  bool isWoodUp = false;     ///< landed during this descent
  int monkeyWoodIndex = 0;   ///< the level of the last plank landed on; 0 on the ground
  std::vector<int> heightList;

  float aiJumpDelayTimeMax = 5;
  float aiJumpPassGain = 0.5f;
  float aiJumpDelayTime = 0;
  bool aiCutPass = false;  ///< decided
  bool aiPass = false;     ///< the decided jump is a good one
  float aiAimTime = 0;     ///< seconds the decided jump has waited for its moment

  EMonkeyAni playAniName = EMonkeyAni::monkey_animation_whereabouts_red;

  /// A new bout: every routine stopped, on the ground at x = 0, the banana back on its plank,
  /// the computer's values from the difficulty table.
  void Init();
  /// A tap: one level up, or only the jump sound while in the air.
  void Jump();
  void PlayAni(EMonkeyAni ani);

  void Awake() override;
  void Update() override;
  void OnTriggerEnter(eng::Collider& other) override { OnLand(other); }
  void OnTriggerStay(eng::Collider& other) override { OnLand(other); }

 private:
  eng::Routine JumpRoutine();
  eng::Routine JumpRun(float distance, float direction);
  eng::Routine IDownRun();
  void OnLand(eng::Collider& other);
  void OnWood(WoodMg* wood);
  void OnPointWood();
  void OnPoint();
  void OnAi();
  void OnAiJump();
  void ResetAi();
  bool Finished() const;
  float X() const;
  float Y() const;
  void SetY(float y);
};

}  // namespace MonkeyJumping
