#pragma once
#include <vector>

#include "core/GamePrefabBaseMg.h"
#include "engine/routine/Routine.h"
#include "games/kangaroo/GoundData.h"

namespace eng {
class Text;
}

namespace KanGarooGame {

class KangarooController;

/// The kangaroo leapfrog race as the host sees it: the course both sides share, the two sides,
/// the 60-second clock and the three ways the race ends (a lead of four, the clock, a fall).
class KangarooBroGameMg : public dp::GamePrefabBaseMg {
 public:
  GoundData goundData;
  eng::Ref<KangarooController> redController, notRedController;
  eng::Ref<eng::Text> timeText;
  eng::Ref<eng::Text> timeTextAcross;  ///< the same clock, facing the player across the device
  int MaxTime = 60;
  int scoundTime = 0;

  void SetTimeText();
  /// The clock's last seconds tick and pulse.
  void WarnTime();
  /// A side fell: it loses, whatever the scores.
  void OnDie(bool isRed);
  /// Ends the race on a lead of four.
  void ScoreDisWin();

  void Update() override;

 protected:
  void InitData() override;
  void InitView() override;
  void GameStart() override;
  void GameEndCallback() override {}
  void OnRemoveView() override {}

 private:
  eng::Routine SubTime();
  void RemoveScoreHandlers();
  bool Playing() const;
  struct Subscription {
    eng::Ref<KangarooController> side;
    uint64_t score = 0, changed = 0;
  };
  std::vector<Subscription> scoreHandlers_;
  bool started_ = false;
};

}  // namespace KanGarooGame
