/*
 * Holds the tournament's state, two arrays that share GameIndex, beside win tallies that drawing a
 * new tournament does not reset.
 */
#pragma once
#include <array>
#include <memory>

#include "catalog/GameConfig.h"
#include "context/PureSingleton.h"

namespace dp {

// Idle marks a game without a winner; being 0, it is what the value-initialised array starts with.
enum class EMatchState : int32_t { Idle = 0, Red = 1, Blue = 2 };

/// The five-game tournament and the red/blue tally of games won since start-up.
class MatchMg : public PureSingleton<MatchMg> {
 public:
  static constexpr int MATCHNUM = 5;
  std::array<EMatchState, MATCHNUM> GameMatchTypeArr{};
  std::array<std::shared_ptr<IGameInfoItem>, MATCHNUM> GameListArr{};
  int GameIndex = 0;
  int GradeRed = 0;
  int GradeBlue = 0;

  void MatchPk();
  void RefreshPkGame();
  // Null until a draw has filled the slot.
  std::shared_ptr<IGameInfoItem> GetMatchGame() const { return GameListArr[size_t(GameIndex)]; }
  void AddNextGame();
  void UpdateMatch(EMatchState state);
  void UpDataGrade(bool isRed);
  int Count(EMatchState s) const;
};

}  // namespace dp
