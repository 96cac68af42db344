#pragma once
#include <string>

#include "engine/base/Object.h"
#include "engine/base/Vec2.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "games/catchanimals/CatchAnimalsTypes.h"

namespace eng {
class Animator;
class AudioSource;
class Joystick;
class Rigidbody;
struct Collision;
}  // namespace eng

namespace CatchAnimalsGame {

class AnimalBaseMg;

/// One shepherd: steered by its joystick (or keys), or by the computer for blue; it picks up
/// what it touches and drops it when it reaches a pen.
class RoleMg : public eng::Component {
 public:
  float MoveSpeed = 88;
  eng::Ref<eng::Joystick> Joystick;
  eng::Ref<eng::Rigidbody> Rd2;
  ECatchAnimalsRoleState RoleState = ECatchAnimalsRoleState::Idle;
  float RotationSpeed = 5;
  eng::Ref<eng::Animator> roleAni;
  bool IsSelf = true;  ///< red
  bool IsAI = false;
  eng::Ref<eng::Node> BigSheepGo, SmallSheepGo, BoomGo;  ///< what it carries, shown over it
  eng::Ref<eng::Node> RoleRt;
  eng::Ref<eng::Node> TipsIco;
  eng::Ref<eng::AudioSource> audioSource;
  float aiBeStayTime = 0;
  float aiStayTimeMax = 1;
  eng::Ref<AnimalBaseMg> catchAnimalsGo;
  ECatchAnimalsAniName beAniState = ECatchAnimalsAniName::Run;
  float addFoodPrintTime = 0;

  void Init(bool red, bool ai, eng::Joystick* stick);
  bool Carrying() const { return bool(catchAnimalsGo); }
  eng::Vec2 Position() const;

  /// The touch sensor (or the body) met something.
  void OnTouch(const std::string& otherName, eng::Node* other);
  void PickUp(AnimalBaseMg& animal);
  void Drop(int pen);

  void FixedUpdate() override;
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerStay(eng::Collider& other) override;
  void OnCollisionEnter(const eng::Collision& c) override;
  void OnCollisionExit(const eng::Collision& c) override;

 private:
  void PersonStep(float dt);
  void AiStep(float dt);
  void FootPrint(eng::Vec2 velocity);
  void PlayAni(ECatchAnimalsAniName name);
  void ShowCarried();
  eng::Routine Tips();
  /// The heading to the target, or round an obstacle the computer has been pushing against.
  float AiHeading(eng::Vec2 target, float dt);
  int walls_ = 0;
  eng::RoutineHandle tips_;
  float stuckTime_ = 0, detour_ = 0, detourSign_ = 1;
  eng::Vec2 stuckFrom_;
};

}  // namespace CatchAnimalsGame
