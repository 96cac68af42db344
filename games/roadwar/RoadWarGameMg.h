#pragma once
#include <optional>
#include <vector>

#include "core/GamePrefabBaseMg.h"
#include "engine/audio/AudioClip.h"
#include "games/roadwar/RoadWarTuning.h"
#include "util/ObjectPool.h"

namespace eng {
class AudioSource;
}

namespace RoadWarGame {

class BuffMg;
class LongBoxMg;

/// The entry component of "RoadWarGame": the gate table and schedule, the phase of play, the
/// fight and the background sounds.
class RoadWarGameMg : public dp::GamePrefabBaseMg {
 public:
  eng::Ref<eng::Node> redBoxRt, blueBoxRt;  ///< the two roads' gate strips
  eng::Ref<LongBoxMg> mLongMgRed, mLongMgBlue;
  eng::Ref<eng::AudioSource> audioSourceBgm, audioSourceRun;
  eng::Ref<eng::Node> clashGo;  ///< the spark between the dragons while they fight
  /// Clips by ERoadSoundName.
  std::vector<const eng::AudioClip*> audioClipList;
  /// Makes one gate under a road's gate strip.
  std::function<BuffMg*(eng::Node* strip)> buffPrefab;

  ERoadGameType RoadGameType = ERoadGameType::eat;
  /// The latest gate pair, for the computer; it clears it once read.
  std::optional<BuffPair> BuffDataArr;

  void RefreshGame();
  void AddBuff();
  /// The table's gate as it is played: from pair spreadFromPair on, a + or - gate's count
  /// varies by up to spread either way; both roads get the same gates.
  IBuffClass GetBuffData(int index, bool isLeft);
  /// The dragons are face to face: both lose power, a step each in turn, red first.
  void StartFight();
  void OnGarde(bool isRedWin);
  const eng::AudioClip* GetSoundClip(ERoadSoundName name) const;
  void PlaySoundBgm();
  void StopSoundBgm();
  void PlaySoundRun();
  /// A gate of the road is done: it goes back to its road's pool.
  void ReturnBuff(BuffMg* buff);
  /// The gate strip of a side's road, for mapping taps and placing gates.
  eng::Node* BoxOf(bool red) const { return red ? redBoxRt.get() : blueBoxRt.get(); }

  void Update() override;

 protected:
  void InitData() override;
  void InitView() override {}
  void GameStart() override { RefreshGame(); }
  void GameEndCallback() override;
  void OnRemoveView() override {}

 private:
  eng::Routine delayAddBuff(float time, int index);
  eng::Routine Fight();
  void MakeBuff(bool red, int index, bool isLeft, IBuffClass data);

  dp::ObjectPool<BuffMg> redBuffs_, blueBuffs_;
};

}  // namespace RoadWarGame
