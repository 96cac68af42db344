/*
 * Chooses the computer's next cell at one of three levels. Down is the entry: its first call after
 * Reset makes an opening move, and later calls use the level's mix of rules, scored search and
 * chance. SetData must come before Down, since the board pointer is read unchecked, and Reset must
 * begin each game, because CurrStep alone marks the opening. The board is only read here; placing
 * the mark is left to the caller.
 */
#include "games/connection/TicTacToeAI.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Engine.h"

namespace TicTacToeGame {
namespace {
eng::Random& Rnd() { return eng::Engine::Get().random(); }
Int2 Neg(Int2 d) { return {-d.x, -d.y}; }
}  // namespace

TicTacToeAI::TicTacToeAI(int selfNumber, int otherNumber, int aiLevel, int spaceNumber)
    : SelfNumber(selfNumber), OtherNumber(otherNumber), SpaceNumber(spaceNumber), AILevel(std::clamp(aiLevel, 0, 2)) {}

void TicTacToeAI::Reset(bool isFirst) {
  IsFirst = isFirst;
  CurrStep = 0;
}

void TicTacToeAI::SetData(std::shared_ptr<std::vector<int>> data) {
  // Checked before the pointer is stored, so a refused board leaves the previous one in place.
  // Cell does no bounds check and relies on these nine entries.
  if (!data || data->size() != size_t(Width * Height))
    throw std::invalid_argument("Args : int[]data length error,AI support 3x3 map only");
  MapData = std::move(data);
}

int TicTacToeAI::Down() {
  int index = CurrStep == 0 ? OnStepOne() : OnStepOther();
  ++CurrStep;
  return index;
}

int TicTacToeAI::RandomCell() const { return Rnd().RangeInclusive(0, 8); }

int TicTacToeAI::OnStepOne() {
  auto cornerOrCentre = [this] {
    int r = Rnd().RangeInclusive(0, 4);
    return r < 4 ? fourAngleIndex[size_t(r)] : centerIndex;
  };
  if (IsFirst) return AILevel == 2 ? cornerOrCentre() : RandomCell();
  if (AILevel < 2) {
    int i = RandomCell();
    if ((*MapData)[size_t(i)] != OtherNumber) return i;
    // The opponent holds only this one cell, so a neighbouring index is always free.
    return i == 8 ? 7 : i + 1;
  }
  // Here the opponent holds a single cell: a corner is answered with the centre, the centre with a
  // random corner, and an edge with either, so the reply cannot collide.
  if (OnFourAngleNumber(OtherNumber)) return centerIndex;
  if ((*MapData)[centerIndex] == OtherNumber) return fourAngleIndex[size_t(Rnd().RangeInclusive(0, 3))];
  return cornerOrCentre();
}

int TicTacToeAI::OnStepOther() {
  if (AILevel == 0) return FindBestOnlySelf();
  if (AILevel == 1) return Rnd().RangeFloat(0, 1) < Level1StopRate ? FindBest() : FindBestOnlySelf();
  int index = -1;
  // The order matters: finishing a line ends the game, so it precedes blocking, and the
  // double-threat test runs only when neither side can finish at once.
  if (FindWin(SelfNumber, index)) return index;
  if (FindWin(OtherNumber, index)) return index;
  if (FindWillWin(SelfNumber, OtherNumber, index)) return index;
  index = FindBestOnFourAngle();
  if (index >= 0) return index;
  return Rnd().RangeFloat(0, 1) < Level2StopRate ? FindBest() : FindBestOnlySelf();
}

// Cell c itself is not counted. If the next cell is empty and the one after holds target, the
// result is 0 with continuousNeed and 1 without.
int TicTacToeAI::Ray(Int2 c, Int2 d, int target, bool continuousNeed) const {
  int count = 0;
  for (Int2 p{c.x + d.x, c.y + d.y}; GameUtils::OnBoard(p); p = {p.x + d.x, p.y + d.y}) {
    if (Cell(p) == target) ++count;
    else if (continuousNeed) break;
  }
  return count;
}

// The +1 counts c as if taken, so 3 means a completed line. One own and one opposing neighbour
// give 1 - 1 + 1 = 1, which scores nothing.
int TicTacToeAI::OwnValue(Int2 c, Int2 d) const {
  return Ray(c, d, SelfNumber, true) + Ray(c, Neg(d), SelfNumber, true) - Ray(c, d, OtherNumber, false) -
         Ray(c, Neg(d), OtherNumber, false) + 1;
}

int TicTacToeAI::OtherValue(Int2 c, Int2 d) const {
  return Ray(c, d, OtherNumber, true) + Ray(c, Neg(d), OtherNumber, true) + 1;
}

int TicTacToeAI::SelfScore(int s) const {
  if (s == 3) return 1000;
  // Moving first favours building a pair (100 against 10 for the opponent's); moving second
  // favours hindering one (500 against 10).
  if (s == 2) return IsFirst ? 100 : 10;
  return 0;
}

int TicTacToeAI::OtherScore(int o) const {
  if (o == 3) return 1000;
  if (o == 2) return IsFirst ? 10 : 500;
  return 0;
}

int TicTacToeAI::Search(bool withOpponent) {
  std::vector<int> candidates;
  int best = -1, bestTotal = 0;
  for (int x = 0; x < Width; ++x)
    for (int y = 0; y < Height; ++y) {
      Int2 c{x, y};
      if (Cell(c) != SpaceNumber) continue;
      int index = GameUtils::Index(c);
      candidates.push_back(index);
      int total = 0;
      for (const Int2& d : GameUtils::Dirs) {
        int s = OwnValue(c, d);
        // A completing cell is returned at once, whatever totals came before; the scan runs in
        // index order, so the lowest such cell wins.
        if (s == 3) return index;
        total += SelfScore(s);
        if (withOpponent) total += OtherScore(OtherValue(c, d));
      }
      // The strict comparison keeps the lowest index on a tie. If no total exceeds 0, best stays
      // -1 and a random empty cell is used; a full board gives -1.
      if (total > bestTotal) {
        bestTotal = total;
        best = index;
      }
    }
  if (best >= 0) return best;
  if (candidates.empty()) return -1;
  return candidates[size_t(Rnd().RangeExclusive(0, int(candidates.size())))];
}

int TicTacToeAI::FindBestOnlySelf() { return Search(false); }
int TicTacToeAI::FindBest() { return Search(true); }

bool TicTacToeAI::FindWin(int target, int& index) {
  for (int x = 0; x < Width; ++x)
    for (int y = 0; y < Height; ++y) {
      Int2 c{x, y};
      if (Cell(c) != SpaceNumber) continue;
      // The two marks may lie on one side of c or one on each side.
      for (const Int2& d : GameUtils::Dirs)
        if (Ray(c, d, target, true) + Ray(c, Neg(d), target, true) == 2) {
          index = GameUtils::Index(c);
          return true;
        }
    }
  index = -1;
  return false;
}

bool TicTacToeAI::FindWillWin(int target, int otherTarget, int& index) {
  for (int x = 0; x < Width; ++x)
    for (int y = 0; y < Height; ++y) {
      Int2 c{x, y};
      if (Cell(c) != SpaceNumber) continue;
      // Counts directions that hold exactly one target mark and no otherTarget mark; two of them
      // let a single move build two pairs.
      int open = 0;
      for (const Int2& d : GameUtils::Dirs)
        if (Ray(c, d, target, false) + Ray(c, Neg(d), target, false) == 1 &&
            Ray(c, d, otherTarget, false) + Ray(c, Neg(d), otherTarget, false) == 0)
          ++open;
      if (open >= 2) {
        index = GameUtils::Index(c);
        return true;
      }
    }
  index = -1;
  return false;
}

int TicTacToeAI::FindBestOnFourAngle() {
  // A random start varies the choice while each corner is still tried once: s = 3 gives 3, 0, 1,
  // 2.
  int s = Rnd().RangeInclusive(0, 3);
  for (int i = 0; i < 4; ++i) {
    Int2 p = fourAnglePos[size_t((s + i) % 4)];
    if (Cell(p) == SpaceNumber && !FindRound(p.x, p.y, OtherNumber)) return GameUtils::Index(p);
  }
  return -1;
}

// Looks at the up to eight adjacent cells. Corner 0 has 1, 3 and 4, so an opposing mark in the
// centre rules out every corner.
bool TicTacToeAI::FindRound(int x, int y, int target) const {
  for (const Int2& d : GameUtils::Dirs)
    for (Int2 step : {d, Neg(d)}) {
      Int2 p{x + step.x, y + step.y};
      if (GameUtils::OnBoard(p) && Cell(p) == target) return true;
    }
  return false;
}

bool TicTacToeAI::OnFourAngleNumber(int target) const {
  for (int i : fourAngleIndex)
    if ((*MapData)[size_t(i)] == target) return true;
  return false;
}

}  // namespace TicTacToeGame
