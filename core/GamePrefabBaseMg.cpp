/*
 * Keeps a minigame's two scores, mirrors them into their texts and reports the winner to the host.
 * Awake zeroes the scores, runs the subclass's data and view hooks and only then subscribes to the
 * start signal; OnDisable takes the subscription back. Once ended_ is set, SetRedScore,
 * SetEnemyScore and both forms of GameEnd return at once.
 */
#include "core/GamePrefabBaseMg.h"

#include "core/GameBoxMg.h"
#include "core/GameMg.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "util/NumberUtil.h"

namespace dp {

eng::Vec2 GamePrefabBaseMg::GetBoxSize() const { return BaseRt ? BaseRt->size() : eng::Vec2{}; }

void GamePrefabBaseMg::SetScore(int score, bool isRed) {
  if (isRed) SetRedScore(score);
  else SetEnemyScore(score);
}

void GamePrefabBaseMg::ShowScore(eng::Text* text, int value) {
  if (text) text->SetText(NumberUtil::NumToStringShow(value));
}

void GamePrefabBaseMg::SetRedScore(int score) {
  if (ended_) return;
  gardeVal_ = score;
  ShowScore(GardeText.get(), score);
}

void GamePrefabBaseMg::SetEnemyScore(int score) {
  if (ended_) return;
  gardeEnemyVal_ = score;
  ShowScore(GardeEnemyText.get(), score);
}

void GamePrefabBaseMg::OnGardeBase(bool isRedWin) {
  if (ended_) return;
  if (isRedWin) SetRedScore(gardeVal_ + 1);
  else SetEnemyScore(gardeEnemyVal_ + 1);
}

eng::Text* GamePrefabBaseMg::RedScoreText() const { return GardeText.get(); }
eng::Text* GamePrefabBaseMg::BlueScoreText() const { return GardeEnemyText.get(); }

void GamePrefabBaseMg::Awake() {
  if (!BaseRt) BaseRt = node();
  gardeVal_ = gardeEnemyVal_ = 0;
  if (GardeText) GardeText->SetText("0");
  if (GardeEnemyText) GardeEnemyText->SetText("0");
  InitData();
  InitView();
  startSubscription_ = GameMg::Instance().GameStartAfter.Add([this] { GameStart(); });
  subscribed_ = true;
}

void GamePrefabBaseMg::OnDisable() {
  OnRemoveView();
  // The flag pairs each Remove with one Add, so a second OnDisable, or one without Awake before
  // it, leaves the signal alone.
  if (subscribed_) {
    GameMg::Instance().GameStartAfter.Remove(startSubscription_);
    subscribed_ = false;
  }
}

// A tie goes to red: at 2 : 2 the test 2 >= 2 is true.
void GamePrefabBaseMg::GameEnd() { GameEnd(gardeVal_ >= gardeEnemyVal_); }

void GamePrefabBaseMg::GameEnd(bool isRedWin) {
  if (ended_) return;
  GameEndCallback();
  // Set after the callback, because the score setters do nothing once it is true and
  // GameEndCallback may still want to change a score.
  ended_ = true;
  GameMg::Instance().SetIsGameStart(false);
  // The callback captures this reference instead of the component, and tests it when the host gets
  // round to calling.
  eng::Ref<eng::Node> self = node();
  if (auto* host = GameBoxMg::Instance())
    host->GameEnd(isRedWin, [self] { if (self) self->Destroy(); });
}

}  // namespace dp
