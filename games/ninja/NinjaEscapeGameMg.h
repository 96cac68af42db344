#pragma once
#include "core/GamePrefabBaseMg.h"

namespace NinjaEscapeGame {

class NinjaRoleBoxMg;

/// The entry component of "NinjaEscapeGame". Its scores are the life points.
class NinjaEscapeGameMg : public dp::GamePrefabBaseMg {
 public:
  eng::Ref<eng::Node> SceneMoveGo;
  eng::Ref<NinjaRoleBoxMg> redRole, blueRole;

  /// Play is on and no ninja has run out of life.
  bool IsPlaying() const;
  bool VsAi() const;
  /// Changes a side's life points (never below 0); at 0 that ninja falls and play stops.
  void ChangeLife(bool red, int delta);
  /// The fallen ninja is off the screen: the side with more life points wins.
  void OnFallen();

 protected:
  void InitData() override;
  void InitView() override {}
  void GameStart() override;
  void GameEndCallback() override {}
  void OnRemoveView() override {}

 private:
  void ResetLife();
  bool stopped_ = false;
};

}  // namespace NinjaEscapeGame
