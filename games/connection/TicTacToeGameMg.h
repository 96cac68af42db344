#pragma once
#include "core/GamePrefabBaseMg.h"

namespace TicTacToeGame {

class GameController;

/// The tic-tac-toe minigame as the host sees it.
class TicTacToeGameMg : public dp::GamePrefabBaseMg {
 public:
  eng::Ref<GameController> controller;

 protected:
  void InitData() override;
  void InitView() override {}
  void GameStart() override;
  void GameEndCallback() override {}
  void OnRemoveView() override {}
};

}  // namespace TicTacToeGame
