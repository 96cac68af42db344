#pragma once
#include <cstdint>

#include "core/IScoreBoard.h"
#include "engine/base/Object.h"
#include "engine/base/Signal.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Component.h"

namespace eng {
class Node;
class Text;
}  // namespace eng

namespace dp {

/// The base of every minigame's entry component: the two scores and their texts, the set-up
/// order, the start notification and the one end of a game.
class GamePrefabBaseMg : public eng::Component, public IScoreBoard {
 public:
  eng::Ref<eng::Node> BaseRt;
  eng::Ref<eng::Text> GardeText;
  eng::Ref<eng::Text> GardeEnemyText;

  int32_t GardeVal() const { return gardeVal_; }
  int32_t GardeEnemyVal() const { return gardeEnemyVal_; }
  void SetGardeVal(int32_t v) { gardeVal_ = v; }
  void SetGardeEnemyVal(int32_t v) { gardeEnemyVal_ = v; }

  eng::Vec2 GetBoxSize() const;
  void SetScore(int score, bool isRed = true);
  void SetRedScore(int score);
  void SetEnemyScore(int score);
  /// One more point (or bout) for the side; ends nothing.
  void OnGardeBase(bool isRedWin);
  /// Ends the game once: later calls, and score changes after it, are ignored.
  void GameEnd();
  /// Ends the game once with this winner, whatever the scores (a side that fell loses at 0 : 0).
  void GameEnd(bool isRedWin);
  bool HasEnded() const { return ended_; }

  eng::Text* RedScoreText() const override;
  eng::Text* BlueScoreText() const override;

  void Awake() override;
  void OnDisable() override;

 protected:
  virtual void InitData() = 0;
  virtual void InitView() = 0;
  virtual void GameStart() = 0;
  virtual void GameEndCallback() = 0;
  virtual void OnRemoveView() = 0;

 private:
  void ShowScore(eng::Text* text, int value);
  int32_t gardeVal_ = 0;
  int32_t gardeEnemyVal_ = 0;
  bool ended_ = false;
  bool subscribed_ = false;
  eng::Signal<>::Id startSubscription_ = 0;
};

}  // namespace dp
