#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
}

namespace ShootGame {

class ShootAI;
class ShootTarget;
class Shooter;

/// One side: its gun, its fire button (or key), its targets and its points. A person fires
/// with the button or the side's action key; blue against the computer fires by itself.
/// Nothing fires before play starts or after the end.
class Player : public eng::Component {
 public:
  bool isRed = true;
  std::string BallTamplate;               ///< template path of a shot
  float ballSpeed = 1100;                 ///< the template shot's speed
  eng::Ref<eng::Node> gun, shootAnchor;   ///< the gun's pivot and its muzzle
  eng::Ref<eng::Node> shootParent;        ///< where shots fly
  eng::Ref<eng::Button> shootBtn;
  eng::Ref<Shooter> shooter;
  std::vector<eng::Ref<ShootTarget>> shootTargets;
  std::function<void(int)> AddScoreAction;
  int mSocre = 0;
  std::unique_ptr<ShootAI> shootAI;
  double nextTime = 0;  ///< game time before which the computer may not fire
  bool GameRun = false;

  Player();
  ~Player() override;

  void Initialize(bool blueIsAI, int aiLevel);
  void Shoot();
  void OnAddScore(int socre);
  void GameStart() { GameRun = true; }
  void GameEnd();
  /// The unit direction of fire, from the gun's pivot to its muzzle.
  eng::Vec2 ShootDir() const;
  /// Where the gun's present line meets the height; none for a line that never gets there
  /// (a gun lying level, or one pointing away).
  std::optional<float> PosX(float worldPosY) const;
  /// Seconds a shot takes from the muzzle to the point.
  float ArriveTime(eng::Vec2 pos) const;

  void Update() override;

 private:
  bool IsHuman() const { return !shootAI; }
  eng::Signal<>::Id fireSubscription = 0;
};

}  // namespace ShootGame
