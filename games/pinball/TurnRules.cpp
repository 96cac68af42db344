/*
 * Keeps a bout's counts and answers what each change means. After NewBout, every turn runs
 * SwitchTurn, BeginTurn, then BallEnded for each ball until none is left.
 */
#include "games/pinball/TurnRules.h"

namespace PinballGame {

void TurnRules::NewBout(int balls, int boxesPerSide) {
  *this = TurnRules{};
  bulletNum = balls;
  numBoxCount = boxesPerSide;
}

int TurnRules::BeginTurn() {
  int& extra = IsRedGame ? RedBullet : BlueBullet;
  const int count = bulletNum + extra;
  // Cleared at the start, so extras won during this turn wait for the side's next: 20 + 3 gives 23
  // now, then 20 again.
  extra = 0;
  (IsRedGame ? RedBulletAllCount : BlueBulletAllCount) = count;
  return count;
}

void TurnRules::AddExtra(bool red, int balls) { (red ? RedBullet : BlueBullet) += balls; }

EBoxOutcome TurnRules::BoxRemoved(bool red) {
  if (red) {
    if (++numBoxRedRemoveCount >= numBoxCount) return EBoxOutcome::BlueWins;
    return EBoxOutcome::Counted;
  }
  if (++numBoxBlueRemoveCount >= numBoxCount) {
    redFinsh = true;
    return EBoxOutcome::RedFinished;
  }
  return EBoxOutcome::Counted;
}

EBallOutcome TurnRules::BallEnded(bool red) {
  if (red != IsRedGame) return EBallOutcome::Ignored;
  int& left = red ? RedBulletAllCount : BlueBulletAllCount;
  // Keeps a surplus call from passing the turn twice.
  if (left <= 0) return EBallOutcome::Ignored;
  if (--left > 0) return EBallOutcome::Counted;
  if (!red && redFinsh) return EBallOutcome::RedWins;
  return EBallOutcome::NextTurn;
}

}  // namespace PinballGame
