#pragma once
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace eng {
class Node;
class Rigidbody;
}  // namespace eng

namespace SkyscraperGame {

class SkyscraperGameMg;
class SkyscraperHouseMg;
class SkyscraperSlider;

/// One side's crane and tower: hangs a block, lets it go on a tap (or when the computer
/// decides), sinks the tower's base as the tower grows and keeps the side's score equal to the
/// number of blocks in the tower.
class SkyscraperFactoryMg : public eng::Component {
 public:
  bool isRed = true;
  bool isAi = false;
  std::vector<std::string> housePrefabList;   ///< block templates by stage
  eng::Ref<SkyscraperHouseMg> mHouseMg;       ///< the block on the hook
  eng::Ref<eng::Rigidbody> hookRd2D;
  eng::Ref<eng::Node> hookRt;                 ///< where a new block hangs
  eng::Ref<eng::Node> slingRt;                ///< the ropes shown while a block hangs
  eng::Ref<eng::Node> successBoxGo;           ///< the tower: only counted blocks live here
  eng::Ref<eng::Node> floorRt;                ///< the tower's base (with the ground around it)
  eng::Ref<eng::Rigidbody> floorRd2D;
  eng::Ref<eng::Node> sideRt;                 ///< the side's object: released and lost blocks
  eng::Ref<eng::Node> effectRt;               ///< score pop-ups
  eng::Ref<SkyscraperSlider> mSlider;
  eng::Ref<SkyscraperGameMg> game;
  std::string soureTxtPrefab;
  float aiReleaseTime = 0;
  float aiReleaseTimeMax = 0;
  float aiGain = 0;
  int clildCount = 0;  ///< the tower's count last shown as the score

  /// Lets the hanging block go; nothing when none hangs.
  void OnRelease();
  bool HasHouse() const;
  /// Blocks in the tower.
  int TowerCount() const;
  /// The base's height: 0 at rest, negative as the tower sinks.
  float BaseY() const;
  /// A node's height in the side's frame.
  float SideY(const eng::Node* n) const;
  bool IsPlaying() const;

  void OnHouseCounted(SkyscraperHouseMg* house);
  void OnHouseLost(SkyscraperHouseMg* house);
  /// Stops the crane, the base and every block (the race is over).
  void Freeze();

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;

 private:
  void AddHours();
  void RefreshScore();
  void StepBase(float dt);
  void AiStep(float dt);
  eng::Routine HangLater();
  eng::Routine ReleaseLater(float seconds);
  float baseVelocity_ = 0;
  bool baseResting_ = true;
};

}  // namespace SkyscraperGame
