#pragma once
#include <string>

#include "core/GamePrefabBaseMg.h"
#include "engine/routine/Routine.h"
#include "games/bird/BirdFlyIco.h"
#include "games/bird/BirdPipelineMg.h"
#include "util/ObjectPool.h"

namespace BirdGame {

/// Bird dodge as the host sees it: one life a side, the clock of play that speeds the bars
/// up, the bar spawner, the trail marks and the crash pops. The first bird to touch a bar
/// loses; a crash of both in one frame is red's win.
class BirdGameMg : public dp::GamePrefabBaseMg {
 public:
  static eng::Ref<BirdGameMg> Instance;

  eng::Ref<eng::Node> gameBoxRt;     ///< the lane, and the bars in it
  eng::Ref<eng::Node> flyIcoBoxRt;   ///< under the birds: the trail marks
  eng::Ref<eng::Node> effectBoxRt;   ///< over the birds: the crash pops
  eng::Ref<eng::Node> rayIcoLeftRt, rayIcoRightRt;
  eng::Ref<eng::Node> birdBoxRedRt, birdBoxBlueRt;
  std::string pipelinePrefab, flyIcoPrefab, triggerAniPrefab;
  int moveSpeed = 800;
  float aiRayDist = 1300;
  float gameTime = 0;
  bool IsGameStart = false;  ///< the lane runs: on once the birds are in place, off at a crash

  /// The lane runs and the host's play is on.
  bool Playing() const;
  /// A crash still counts: while the lane runs, and in the frame whose crash stopped it, so
  /// two birds that crash together both lose their life.
  bool TakesCrash() const;
  /// The fall speed for the time played.
  float MoveSpeed() const;

  void OnGarde(bool isRedHurt);
  void AddTriggerAni(eng::Vec2 worldPoint);
  void AddFootPrint(bool red, eng::Vec2 worldPoint);
  /// The bar the computer looks at: the nearer one that its two rays up the lane meet.
  BirdPipelineMg* GetMinBirdPipeline();

  void Update() override;

 protected:
  void InitData() override;
  void InitView() override;
  void GameStart() override;
  void GameEndCallback() override {}
  void OnRemoveView() override {}

 private:
  eng::Routine Spawner();
  void AddPipeline();
  void EndLater();

  dp::ObjectPool<BirdPipelineMg> pipelineList;
  dp::ObjectPool<BirdFlyIco> foodProintList;
  long crashFrame_ = -1;
  bool endScheduled_ = false;
};

}  // namespace BirdGame
