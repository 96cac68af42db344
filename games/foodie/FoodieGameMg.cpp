/*
 * Keeps the score of a round and plays its sounds. A frog's shot ends here either as a miss, which
 * shows the tip for a moment, or as a food, which changes that side's score and ends the game once
 * it reaches the winning score.
 */
#include "games/foodie/FoodieGameMg.h"

#include <algorithm>
#include <string>

#include "core/GameMg.h"
#include "core/RunningGame.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "games/foodie/FoodieTuning.h"
#include "util/GameEvent.h"

namespace FoodieGame {
FoodieGameMg* FoodieGameMg::Instance() { return dp::RunningGame<FoodieGameMg>(); }

void FoodieGameMg::InitData() {}

bool FoodieGameMg::IsPlaying() const { return started_ && !HasEnded() && dp::GameMg::Instance().IsGameStart(); }

void FoodieGameMg::OnGarde(EFoodidFoodType type, bool red) {
  // A shot still in flight when the game ended resolves its animation, but no longer scores.
  if (HasEnded()) return;
  dp::GameEvent("FoodieGame", "food_eaten", std::string(red ? "red:" : "blue:") + TypeName(type));
  // The floor of zero stops a score going negative: a bomb eaten at 1 point gives max(0, 1 - 2) =
  // 0.
  const int score = std::max(0, (red ? GardeVal() : GardeEnemyVal()) + ScoreChange(type));
  SetScore(score, red);
  if (score >= kTuning.WinScore) GameEnd();
}

void FoodieGameMg::OnAttackNull() {
  if (tipsNull) tipsNull->SetActive(true);
  // Without stopping the earlier timer, a second miss within 0.3 s would have its tip hidden too
  // soon by the first one's countdown.
  hideTipsRoutine_.Stop();
  hideTipsRoutine_ = StartRoutine(HideTips());
}

eng::Routine FoodieGameMg::HideTips() {
  co_await eng::WaitSeconds{kTuning.tipsNullTime};
  if (tipsNull) tipsNull->SetActive(false);
}

void FoodieGameMg::PlaySound(EFoodieSoundName name) {
  if (!audioSource) return;
  auto it = audioClipsMap.find(name);
  if (it != audioClipsMap.end() && it->second) audioSource->PlayOneShot(it->second);
}

}  // namespace FoodieGame
