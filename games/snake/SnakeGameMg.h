#pragma once
#include <string>

#include "core/GamePrefabBaseMg.h"
#include "engine/base/Vec2.h"
#include "engine/routine/Routine.h"
#include "games/snake/SnakeTuning.h"

namespace eng {
class Joystick;
}

namespace SnakeGame {

/// The snake duel as the host sees it: bouts of two fresh snakes on a field that wraps. A
/// head that meets a body gives the point to the other side, two heads meeting replay the
/// bout, and two points win. The minigame keeps its own flag for "the snakes are moving",
/// which a crash switches off until the next bout.
class SnakeGameMg : public dp::GamePrefabBaseMg {
 public:
  static eng::Ref<SnakeGameMg> Instance;

  eng::Ref<eng::Node> gameBoxRt;  ///< the field, parent of every snake object
  eng::Ref<eng::Joystick> joystickRed, joystickBlue;
  std::string headPrefab;
  float moveRunTime = kTuning.moveRunTime;
  float bodyOffset = kTuning.bodyOffset;
  bool IsGameStart = false;

  eng::Vec2 GetViewSize() const;
  /// A head crashed: `red` is the side that scores, unless two heads met.
  void GameOneEnd(bool red, bool headTrigger);
  /// The physics layer of a side's snake parts, which the other side's ray looks for.
  static int Layer(bool red);

 protected:
  void InitData() override { Instance = this; }
  void InitView() override {}
  void GameStart() override;
  void GameEndCallback() override {}
  void OnRemoveView() override {}

 private:
  eng::Routine AddSnakeHead();
  eng::Routine NextBout();
  eng::RoutineHandle bout_;
};

}  // namespace SnakeGame
