#pragma once
#include "core/GamePrefabBaseMg.h"

namespace ClapHandsGame {

class GameController;

/// The clap-hands minigame as the host sees it.
class ClapHandsGameMg : public dp::GamePrefabBaseMg {
 public:
  eng::Ref<GameController> controller;

 protected:
  void InitData() override;
  void InitView() override {}
  void GameStart() override;
  void GameEndCallback() override;
  void OnRemoveView() override {}
};

}  // namespace ClapHandsGame
