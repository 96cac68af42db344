#pragma once
#include <array>

namespace WhackamoleGame {

/// A closed range of seconds, drawn uniformly.
struct Span {
  float min, max;
};

/// Every tuning value of whack-a-mole in one place. Difficulty tables are indexed by
/// `GameMg.GameMode` (easy, normal, hard); the computer always plays blue.
struct Tuning {
  int WinScore = 30;

  // The mole cycle of one hole.
  float moveBoxDownY = -313;  ///< where the rising part rests while down; 0 is fully up
  float RiseTime = 0.4f;
  float FallTime = 0.4f;
  Span ShowWait{1, 5};        ///< down, before the next rise
  Span StayUp{0.5f, 2};       ///< fully up, before the fall
  float RedChance = 0.5f;     ///< a new mole is red with this chance, else blue
  float HitPause = 0.5f;      ///< a hit mole stays stunned this long before it drops
  float ShowAniTime = 0.5f;   ///< the pop-up effect
  float HideAniTime = 0.8f;   ///< the pop-down effect
  float StartAniTime = 0.35f; ///< the squash of a hit mole

  // The computer's odds and reaction time.
  std::array<float, 3> aiHitBlueGain{0.7f, 0.8f, 0.9f};
  std::array<float, 3> aiHitRedGain{0.3f, 0.2f, 0.f};
  std::array<Span, 3> aiDelayHitTime{Span{0.5f, 1.5f}, Span{0.2f, 1.5f}, Span{0.1f, 1.2f}};

  // Tap ripples.
  float RippleTime = 0.5f;
  Span RippleAlpha{0.6f, 0.9f};
  float RippleSize = 150;

  // The board: a grid of holes in two lawns, one per half, parted along the centre line so
  // the exit control at its left edge sits on the backdrop; clear of the score badges too.
  int Columns = 3;
  int Rows = 4;
  float CellWidth = 300;
  float CellHeight = 380;
  float ColumnGap = 24;
  float RowGap = 30;
  float CentreGap = 190;      ///< between the two middle rows
  float LawnGap = 150;        ///< between the two lawns, wider than the exit control
  float BoardPadding = 40;
  float ScoreDistance = 1010; ///< score badges from the centre line
  float MoleWidth = 230;
  float MoleHeight = 290;
  float HoleWidth = 270;
  float HoleHeight = 96;
  float HoleY = 80;           ///< the hole's centre above the cell's bottom edge

  constexpr float BoardWidth() const {
    return float(Columns) * CellWidth + float(Columns - 1) * ColumnGap + 2 * BoardPadding;
  }
  constexpr float BoardHeight() const {
    return float(Rows) * CellHeight + float(Rows - 2) * RowGap + CentreGap + 2 * BoardPadding;
  }
};
inline constexpr Tuning kTuning;

/// A key per hole for each side at one keyboard, in hole order (rows from the top, left to
/// right): each side's block of keys is shaped like the board, its top row on the top row of
/// holes. A key hits its hole as a tap there would, whichever side's colour the mole is.
struct HoleKeys {
  std::array<const char*, 12> red, blue;
  constexpr const std::array<const char*, 12>& For(bool isRed) const { return isRed ? red : blue; }
};
inline constexpr HoleKeys WhackamoleKeys{
    {"1", "2", "3", "q", "w", "e", "a", "s", "d", "z", "x", "c"},
    {"7", "8", "9", "u", "i", "o", "j", "k", "l", "m", ",", "."}};
static_assert(WhackamoleKeys.red.size() == size_t(kTuning.Columns * kTuning.Rows));

}  // namespace WhackamoleGame
