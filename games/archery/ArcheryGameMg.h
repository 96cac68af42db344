#pragma once
#include "core/GamePrefabBaseMg.h"

namespace ArcheryGame {

class DisEffects;
class GameController;
class Sounds;

/// Archery as the host sees it: two bows shoot at the targets of a turning wheel, a point for
/// each target an arrow knocks down first, and the end at the start of a map once a side has
/// 60 points.
class ArcheryGameMg : public dp::GamePrefabBaseMg {
 public:
  eng::Ref<GameController> gameController;
  eng::Ref<Sounds> sounds;
  eng::Ref<DisEffects> effects;

 protected:
  void InitData() override;
  void InitView() override;
  void GameStart() override;
  void GameEndCallback() override;
  void OnRemoveView() override {}
};

}  // namespace ArcheryGame
