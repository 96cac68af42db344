#pragma once
#include "engine/base/Vec2.h"
#include "engine/scene/Component.h"
#include "games/tank/TankAiBrain.h"
#include "games/tank/TankTuning.h"
#include "games/tank/TankTypes.h"

namespace eng {
class Animator;
class AudioSource;
class Joystick;
class Node;
class Rigidbody;
}  // namespace eng

namespace TankGame {

/// One tank, driven by a person (two sticks, or the side's keys) or by the computer. The drive
/// stick turns the hull towards it and rolls it forward; the barrel stick turns the barrel and
/// fires at a fixed rate while held. The component sits on the hull's node, which carries the
/// body and the collider that shells hit.
class TankMg : public eng::Component {
 public:
  bool isRed = true;
  bool isAi = false;
  eng::Ref<eng::Node> tankBoxRt;      ///< the hull, which turns
  eng::Ref<eng::Rigidbody> tankRb2d;
  eng::Ref<eng::Node> barrelBoxRt;    ///< turns relative to the hull
  eng::Ref<eng::Node> bulletPointRt;  ///< the muzzle
  eng::Ref<eng::Joystick> fixedJointMove, fixedJointPath;
  float rotationSpeed = kTuning.rotationSpeed;
  float moveSpeed = kTuning.moveSpeed;
  eng::Ref<eng::Node> shadowRt;
  eng::Ref<eng::AudioSource> audioSource;
  eng::Ref<eng::Animator> hullAnimator;   ///< plays the hit state
  eng::Ref<eng::Animator> flashAnimator;  ///< the muzzle flash
  float addPrintTime = 0;
  float addPrintTimeMax = kTuning.addPrintTimeMax;
  float shootTime = 0;  ///< seconds since the last shot
  float shootMaxTime = kTuning.shootMaxTime;

  EAiTankState aiState() const { return brain_.aiState; }
  eng::Vec2 aiTratetPath() const { return brain_.aiTratetPath; }
  /// Where the tank is, in arena units.
  eng::Vec2 ArenaPoint() const;
  /// The hull's angle in the arena, degrees counter-clockwise; 0 faces up.
  float HullAngle() const;
  void PlaySound(ETankSound name);
  /// A shell of the other side struck this tank: the clang and the hit state.
  void OnHurt();

  void Start() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  /// What the driver wants this frame; the physics steps carry it out.
  struct Orders {
    bool drive = false;
    eng::Vec2 heading;
    bool aim = false;
    bool aimAlongHull = false;  ///< the barrel swings back over the nose
    float barrelAngle = 0;      ///< otherwise, where the barrel should point in the arena
    bool fire = false;
  };
  static bool Running();
  void ReadPerson();
  void ThinkAi();
  void OnShoot();
  void Drive();
  void TurnBarrel(float dt);
  void DropFootPrint(float dt);
  void PlaceShadow();

  TankAiBrain brain_;
  Orders orders_;
  bool wasDriving_ = false;
  double lastMoveSound_ = -1e9;
};

}  // namespace TankGame
