#pragma once
#include <string>
#include <vector>

#include "core/GamePrefabBaseMg.h"
#include "engine/base/Vec2.h"
#include "engine/routine/Routine.h"

namespace eng {
class AudioSource;
class Node;
class Text;
}  // namespace eng

namespace HorseRacing {

class TragetShowMg;

/// Horse racing as the host sees it: the track, the 60 s clock, the target zone and the
/// scores. The two horses (HorseRacingRoleMg) ask it whether they stopped in the zone.
class HorseRacingGameMg : public dp::GamePrefabBaseMg {
 public:
  eng::Ref<eng::AudioSource> audioSource;  ///< the galloping loop
  eng::Ref<eng::Node> runwayBoxRt;
  float runwayLength = 0;
  std::vector<eng::Vec2> runwayPointList;
  std::string SoureTextPrefab;
  eng::Ref<TragetShowMg> mTragetMg;
  float gameTime = 0;
  float gameAllTime = 0;
  eng::Ref<eng::Text> timeTxt;
  eng::Ref<eng::Node> redRt, blueRt;
  std::vector<int> tragetRangeList;
  int tragetIndex = 0;

  /// True when index lies in the zone, which then moves at once.
  bool IsTraget(int index);
  /// Chooses a new zone and shows it.
  void ShowTraget();
  /// The side stopped in the zone: 5 more points and a pop-up.
  void AddScore(bool isRed);
  /// Play is on for this game: it has started and not ended.
  bool IsPlaying() const;
  bool InZone(int index) const;

  void Update() override;

 protected:
  void InitData() override;
  void InitView() override;
  void GameStart() override;
  void GameEndCallback() override;
  void OnRemoveView() override {}

 private:
  eng::Routine Countdown();
  void ShowTime();
  void ShowPopup(bool isRed);
  bool started_ = false;
};

}  // namespace HorseRacing
