#pragma once
#include <string>
#include <vector>

#include "core/GamePrefabBaseMg.h"
#include "engine/base/Vec2.h"

namespace eng {
class AudioSource;
struct AudioClip;
}  // namespace eng

namespace KnifeGame {

class BulletClipMg;
class KnifeMg;
class StakeBoxMg;

/// The knife game as the host sees it: stages of one clip of knives per side thrown at the
/// turning stake, a point for every knife that sticks, and the end after a stage in which a
/// side reached 20 points.
class KnifeGameMg : public dp::GamePrefabBaseMg {
 public:
  /// The running game, through the host (null while none is loaded).
  static KnifeGameMg* Instance();

  eng::Ref<eng::Node> stakeBoxRt;
  eng::Ref<StakeBoxMg> mStakeBoxMg;
  eng::Ref<eng::Node> gameBoxRt;  ///< the game area: parent of flying knives and effects
  eng::Ref<BulletClipMg> mBulletClipMgRed, mBulletClipMgBlue;
  std::string knifePrefab, failAniPrefab, hitAniPrefab;
  eng::Ref<eng::AudioSource> audioSource;  ///< the knives' sounds play here
  std::vector<const eng::AudioClip*> audioClipList;
  eng::Ref<eng::Node> redBadge, blueBadge;

  bool IsGameStart = false;  ///< throwing and turning allowed (the stake is in place)
  int GameIndex = 0;         ///< the stage, from 0
  bool isRedOrBlueEnd = false;

  /// Starts a stage: fresh clips, the stake cleared and given its preset knives.
  void RefreshGame();
  /// One clip of the stage is finished; the second starts the next stage or ends the game.
  void GameOneEnd();
  /// A new ready knife for the side, in the game area.
  KnifeMg* AddKnife(bool red);
  void OnGarde(bool isRedWin);
  void PlayFailAni(eng::Vec2 worldPoint, bool red);
  void PlayHitAni(eng::Vec2 worldPoint, bool red);
  /// Play runs and the stake is ready: knives may be thrown and the stake turns.
  bool Playing() const;

 protected:
  void InitData() override;
  void InitView() override {}
  void GameStart() override { RefreshGame(); }
  void GameEndCallback() override { IsGameStart = false; }
  void OnRemoveView() override {}

 private:
  eng::Node* MakeEffect(const std::string& prefab, eng::Vec2 worldPoint, bool turned);
};

}  // namespace KnifeGame
