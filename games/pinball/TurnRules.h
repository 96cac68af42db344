#pragma once

namespace PinballGame {

/// What a destroyed numbered box meant for the bout.
enum class EBoxOutcome { Counted, BlueWins, RedFinished };
/// What a ball that ended meant for the turn.
enum class EBallOutcome { Ignored, Counted, NextTurn, RedWins };

/// The counting behind the turns and the end: balls per turn and extra balls, the balls still
/// flying, and the destroyed boxes of each side. Red clearing blue's boxes only arms
/// `redFinsh`; red wins when blue's following turn ends. Blue clearing red's wins at once.
class TurnRules {
 public:
  int numBoxCount = 0;
  int numBoxRedRemoveCount = 0;
  int numBoxBlueRemoveCount = 0;
  int bulletNum = 0;
  int RedBullet = 0;   ///< extra balls for red's next turn
  int BlueBullet = 0;
  int RedBulletAllCount = 0;  ///< red balls of this turn that have not ended
  int BlueBulletAllCount = 0;
  bool IsRedGame = false;
  bool redFinsh = false;

  /// A new bout before red's first turn (`IsRedGame` false, so the first switch gives red).
  void NewBout(int balls, int boxesPerSide);
  /// The turn passes to the other side.
  void SwitchTurn() { IsRedGame = !IsRedGame; }
  /// The playing side's balls for this turn: the bout's count plus its extra balls, which are
  /// used up.
  int BeginTurn();
  /// Extra balls won by the side (they arrive in its next turn).
  void AddExtra(bool red, int balls);
  EBoxOutcome BoxRemoved(bool red);
  /// A ball of that colour has ended; it counts only in its own side's turn.
  EBallOutcome BallEnded(bool red);
  int BallsLeft() const { return IsRedGame ? RedBulletAllCount : BlueBulletAllCount; }
};

}  // namespace PinballGame
