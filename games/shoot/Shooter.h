#pragma once
#include <vector>

#include "engine/scene/Component.h"

namespace ShootGame {

/// A side's gun: it swings between two angles on its own (a triangle wave), and its magazine
/// of 5 shots refills one shot a second.
class Shooter : public eng::Component {
 public:
  float rotateTime = 1.6f;  ///< seconds per swing
  float startAngle = -55, endAngle = 55;
  int MaxBulletCount = 5;
  float RecoverTime = 1;
  std::vector<eng::Ref<eng::Node>> bullets;  ///< the magazine's shot pictures
  float currMoveTime = 0;
  float recoverTime = 0;
  int CurrBulletCount = 0;
  eng::Ref<eng::Node> gun;  ///< the node that swings

  /// Takes one shot from the magazine; false when it is empty.
  bool TakeBullet();

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void ShowBullets();
  void Swing(float dt);
};

}  // namespace ShootGame
