#pragma once
#include <string>
#include <vector>

#include "core/GamePrefabBaseMg.h"
#include "engine/base/Vec2.h"
#include "games/miner/SuperMinersTypes.h"

namespace SuperMinersGame {

class RopeMg;

/// The miner duel as the host sees it: one field of treasures laid out mirror-symmetrically,
/// every treasure wound in scores by its kind, and the end once the field is empty.
class SuperMinersGameMg : public dp::GamePrefabBaseMg {
 public:
  eng::Ref<eng::Node> gameBoxRt;
  eng::Ref<eng::Node> stoneBoxRt;  ///< the field: parent of every treasure still lying there
  eng::Ref<RopeMg> mRopeRed, mRopeBlue;
  eng::Ref<eng::Node> redBadge, blueBadge;
  int stoneNumAll = 0;    ///< treasures laid out
  int beGetStoneNum = 0;  ///< treasures brought in

  /// A treasure brought in by the side: its points, then the end once the field is empty.
  void OnGarde(bool red, int score);
  /// No treasure lies in the field (one on a claw no longer counts).
  bool IsEnd() const;
  /// Treasures still lying in the field.
  int StonesInField() const;

 protected:
  void InitData() override;
  void InitView() override { AddStone(); }
  void GameStart() override {}
  void GameEndCallback() override {}
  void OnRemoveView() override {}

 private:
  void AddStone();
  /// One row: k specials and n - k ordinary treasures in n columns, mirrored to blue's side.
  void AddRow(EStoneType special, int k, EStoneType ordinary, int ordinaryCount, int minY, int maxY, bool mirrored);
  void MakeStone(EStoneType type, eng::Vec2 at);
};

}  // namespace SuperMinersGame
