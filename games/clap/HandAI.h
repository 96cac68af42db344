#pragma once

namespace ClapHandsGame {

/// The computer's blue hand: when it slaps and whether, and when, it dodges.
class HandAI {
 public:
  explicit HandAI(int level);

  int AILevel = 1;  ///< the difficulty, 0 (easy) to 2 (hard)

  /// Whether this defence is meant to succeed.
  bool ExcuteHide();
  /// Seconds after red's slap began at which blue dodges.
  float ExcuteHideTime();
  /// Seconds blue waits in a bout before it slaps.
  float ExcuteAttackTime();
};

}  // namespace ClapHandsGame
