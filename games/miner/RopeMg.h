#pragma once
#include "engine/base/Color.h"
#include "engine/base/Object.h"
#include "engine/scene/Component.h"
#include "games/miner/SuperMinersTypes.h"

namespace eng {
class Animator;
class AudioSource;
}  // namespace eng

namespace SuperMinersGame {

class ClampMg;
class SuperMinersGameMg;

/// One side's rope: it swings like a pendulum, shoots its claw out along itself on a tap (or
/// the side's action key), winds back at the speed of what it caught, and scores it. The rope
/// hangs along -y of its node; its length is the node's height. Blue's plays itself against
/// the computer.
class RopeMg : public eng::Component {
 public:
  eng::Ref<eng::Node> ropeRt;
  eng::Ref<eng::Animator> animator;
  eng::Ref<ClampMg> mClamp;
  bool isRed = true;
  eng::Ref<eng::AudioSource> audioSourceRope;  ///< the winding rattle
  eng::Ref<eng::AudioSource> audioSourceBar;   ///< the shooting click
  eng::Ref<SuperMinersGameMg> game;
  eng::Color ropeColor;

  bool isAi = false;
  int rotationSpeed = 45;
  int beRotationSpeed = 45;  ///< current signed swing speed
  int speed = 600;
  float beSpeed = 600;       ///< current rope speed
  bool isBuff = false;       ///< the tool has been caught
  float aiGain = 0.4f;
  float aiDelayTime = 4;
  float beAiDelayTime = 0;
  bool aiIsHit = false;      ///< the next shot is a good one
  EStoneType getStoneType = EStoneType::idle;

  ERopeState ropeState() const { return ropeState_; }
  void SetRopeState(ERopeState state);
  float Length() const;
  /// Shoots the claw out, only while swinging.
  void OnClick();
  /// The claw met something on its way out: wind back at that kind's speed.
  void OnTrrigerStone(EStoneType type);
  void SetSpeed(EStoneType type);

  void Awake() override;
  void Update() override;
  void OnDraw(eng::DrawList& d) override;

 private:
  void OnRotation();
  void OnForward();
  void OnBack();
  void onAi();
  void RefreshAi();
  void PlayAni();
  void KeepWinding();
  void SetLength(float length);
  ERopeState ropeState_ = ERopeState::Idle;
};

}  // namespace SuperMinersGame
