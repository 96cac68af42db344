#pragma once
#include <array>
#include <memory>
#include <vector>

#include "games/connection/GameUtils.h"

namespace TicTacToeGame {

/// The rule-based computer player. It reads the live board it was handed.
class TicTacToeAI {
 public:
  static constexpr int Width = 3;
  static constexpr int Height = 3;
  static inline float Level1StopRate = 0.75f;  ///< normal: chance of the full search
  static inline float Level2StopRate = 0.9f;   ///< hard, after its rules: chance of the full search

  TicTacToeAI(int selfNumber, int otherNumber, int aiLevel, int spaceNumber = 0);
  void Reset(bool isFirst);
  /// Keeps the board (9 cells) to read from; throws std::invalid_argument otherwise.
  void SetData(std::shared_ptr<std::vector<int>> data);
  /// The cell to take.
  int Down();

  int CurrStep = 0;
  int SelfNumber, OtherNumber, SpaceNumber;
  bool IsFirst = false;
  int AILevel;
  const std::array<int, 4> fourAngleIndex = {0, 2, 6, 8};
  const std::array<Int2, 4> fourAnglePos = {Int2{0, 0}, Int2{0, 2}, Int2{2, 0}, Int2{2, 2}};
  static constexpr int centerIndex = 4;

  // The searches, public so their rules can be checked one by one.
  int OnStepOne();
  int OnStepOther();
  int FindBestOnlySelf();
  int FindBest();
  bool FindWin(int target, int& index);
  bool FindWillWin(int target, int otherTarget, int& index);
  int FindBestOnFourAngle();
  bool FindRound(int x, int y, int target) const;
  bool OnFourAngleNumber(int target) const;

 private:
  int Cell(Int2 p) const { return (*MapData)[size_t(GameUtils::Index(p))]; }
  int Ray(Int2 c, Int2 d, int target, bool continuousNeed) const;
  int OwnValue(Int2 c, Int2 d) const;
  int OtherValue(Int2 c, Int2 d) const;
  int SelfScore(int s) const;
  int OtherScore(int o) const;
  int Search(bool withOpponent);
  int RandomCell() const;
  std::shared_ptr<std::vector<int>> MapData;
};

}  // namespace TicTacToeGame
