/*
 * Runs a timed round for two sides with two coroutines that share gameAllTime. Clock counts it
 * down, refreshes the display and slider speed, and ends the game at zero, while Spawner reads it
 * to know when to stop sending tiles. Both sides are sent the same tiles, and hits come back
 * through OnGarde as points.
 */
#include "games/music/MusicGameMg.h"

#include <cmath>
#include <string>

#include "core/GameMg.h"
#include "core/RunningGame.h"
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "games/music/MusicRoadBoxMg.h"
#include "games/music/MusicTuning.h"

namespace MusicGame {

MusicGameMg* MusicGameMg::Instance() { return dp::RunningGame<MusicGameMg>(); }

void MusicGameMg::InitData() {
  gameAllTime = kTuning.gameAllTime;
  SetSpeed();
  ShowTime();
}

void MusicGameMg::GameStart() {
  gameAllTime = kTuning.gameAllTime;
  if (animator) animator->Play(AniName(EMusicAniName::SOUND));
  // Both handles are stopped before they are replaced, so a repeated start can't leave an old
  // clock counting the same time down twice as fast.
  clock_.Stop();
  spawner_.Stop();
  clock_ = StartRoutine(Clock());
  spawner_ = StartRoutine(Spawner());
  if (audioSource) audioSource->Play();
}

void MusicGameMg::GameEndCallback() {
  clock_.Stop();
  spawner_.Stop();
  if (audioSource) audioSource->Stop();
  if (animator) animator->Stop();
}

void MusicGameMg::OnGarde(bool isRedWin, EMusiceClickType type) {
  if (HasEnded()) return;
  // Any other click type is worth 0 and returns before a score is set.
  const int points = type == EMusiceClickType::great ? 2 : type == EMusiceClickType::good ? 1 : 0;
  if (points == 0) return;
  if (isRedWin) SetRedScore(GardeVal() + points);
  else SetEnemyScore(GardeEnemyVal() + points);
}

void MusicGameMg::SetSpeed() {
  // Thresholds are tested from the highest down and are strict, so a time equal to FastAbove
  // already takes the middle speed.
  SliderSpeed = gameAllTime > kTuning.FastAbove  ? kTuning.SliderSpeedFast
                : gameAllTime > kTuning.MidAbove ? kTuning.SliderSpeedMid
                                                 : kTuning.SliderSpeedSlow;
}

void MusicGameMg::ShowTime() {
  const std::string shown = std::to_string(int(std::max(0.f, std::round(gameAllTime))));
  for (auto& t : timeTxt)
    if (t) t->SetText(shown);
}

eng::Routine MusicGameMg::Clock() {
  ShowTime();
  while (gameAllTime > 0) {
    co_await eng::WaitSeconds{1};
    // Seconds that pass while the host is not in play are waited out but not counted.
    if (!dp::GameMg::Instance().IsGameStart()) continue;
    gameAllTime -= 1;
    ShowTime();
    SetSpeed();
  }
  GameEnd();
}

eng::Routine MusicGameMg::Spawner() {
  auto& rnd = eng::Engine::Get().random();
  const auto& t = kTuning;
  while (gameAllTime > 0) {
    co_await eng::WaitSeconds{t.SpawnPause};
    for (size_t i = 0; i < mMusiceRoadMgListRed.size() && i < mMusiceRoadMgListBlue.size(); ++i) {
      co_await eng::WaitSeconds{rnd.RangeFloat(0, t.RoadWaitMax)};
      // Time may have run out during the waits, so it is checked again before a tile is added.
      if (gameAllTime <= 0) co_return;
      if (!rnd.Chance(t.TileChance)) continue;
      // Height and kind are drawn once per pair of roads, so neither side gets an easier tile.
      const int h = rnd.RangeInclusive(t.XianHeightMin, t.XianHeightMax);
      const auto kind = rnd.Chance(t.XianChance) ? EMusicSliderType::xian : EMusicSliderType::normal;
      if (auto& red = mMusiceRoadMgListRed[i]) red->AddSliderGo(kind, h);
      if (auto& blue = mMusiceRoadMgListBlue[i]) blue->AddSliderGo(kind, h);
    }
  }
}

}  // namespace MusicGame
