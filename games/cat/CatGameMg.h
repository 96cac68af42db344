#pragma once
#include <string>
#include <vector>

#include "core/GamePrefabBaseMg.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "games/cat/CatFushBoxMg.h"
#include "util/ObjectPool.h"

namespace eng {
class AudioSource;
class Text;
}  // namespace eng

namespace CatGame {

/// Hungry cat as the host sees it: the 30-second clock, the spawner that drops the same fish
/// into both halves at the same moment, and the score. The higher score wins when the clock
/// runs out (a tie is red's).
class CatGameMg : public dp::GamePrefabBaseMg {
 public:
  static eng::Ref<CatGameMg> Instance;

  eng::Ref<eng::Node> redBoxRt, blueBoxRt;  ///< the halves' fish containers
  std::vector<eng::Ref<eng::Text>> timeTxt;  ///< seconds left, one per player facing them
  std::string fushPrefab;
  eng::Ref<eng::AudioSource> audioSource;    ///< the music
  float GameTime = 0;
  float gameAllTime = 30;

  /// The side's fish left: it scores, unless the game is over.
  void OnGarde(bool isRedWin, int scroe);
  /// The computer's target: the lowest of blue's fish still above its look line.
  CatFushBoxMg* GetBlueFushBoxMinMg();
  void AddFushBox();

 protected:
  void InitData() override;
  void InitView() override;
  void GameStart() override;
  void GameEndCallback() override;
  void OnRemoveView() override {}

 private:
  eng::Routine Clock();
  eng::Routine Spawner();
  void ShowTime();

  dp::ObjectPool<CatFushBoxMg> redFush_, blueFush_;
  eng::TweenRef punch_[2];
};

}  // namespace CatGame
