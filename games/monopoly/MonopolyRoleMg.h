#pragma once
#include <functional>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Vec2.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "games/monopoly/MonopolyTypes.h"

namespace eng {
class Animator;
class AudioSource;
class Node;
}  // namespace eng

class MonopolyPrice;

namespace Monopoly {

class MonopolyGameMg;
class MonopolyItemBase;

/// One side on the board: its token, its turn (roll, walk, the landing square's event, the
/// cards), its buffs and, for blue against the computer, its purchases.
class MonopolyRoleMg : public eng::Component {
 public:
  eng::Ref<eng::Node> roleRt;  ///< the token
  bool isRed = true;
  eng::Ref<eng::Animator> animatorRole;
  eng::Ref<eng::AudioSource> audioSource;
  eng::Ref<eng::Animator> animatorBuff;
  bool isAi = false;
  int pointIndex = 0;
  ERoleState roleState = ERoleState::Idle;
  ERoleBuffState roleBuffState = ERoleBuffState::Idle;
  int diceNum = 0;
  eng::Ref<MonopolyPrice> mPrice;
  eng::Ref<eng::Node> hgGo;      ///< shown while the Free buff holds
  eng::Ref<eng::Node> doubleGo;  ///< shown while the Double buff holds
  float aiGain;
  int aiMaxCoin;
  int getBuffNum = 0;
  eng::Ref<MonopolyGameMg> game;

  MonopolyRoleMg();
  /// The computer's table for blue against the computer; the idle pose; no buff marker.
  void Init();
  void Start() override { Init(); }

  /// The side's turn: a lost turn in jail, or a roll and a walk.
  void OnDice();
  /// Walks square by square over path (square indices), then runs callback.
  void OnMove(std::vector<int> path, std::function<void()> callback);
  /// A card sends the token straight to a square, whose event follows (no Start bonus).
  void OnGoToTraget(int index);
  void OnPassStart();
  void OnSquareEvt(MonopolyItemBase& square);
  /// Ends the turn a second later: buff expiry, then the other side's turn.
  void OnSettlement();

  void PlaySound(ESoundName sound);
  void PlayMoveAni();
  void PlayEffect(EBuffEffect effect);
  /// Where the token stands on a square: beside its point, red to the left, blue to the right.
  eng::Vec2 StandPoint(int index) const;

 private:
  void OnRolled(int value);
  void Toll(MonopolyItemBase& square);
  void Purchase(MonopolyItemBase& square);
  void Buy(MonopolyItemBase& square, int price);
  void ApplyLuck(int index);
  void ApplyRandom(int index);
  /// A card's coins: the change, its label and sound, then the settlement unless the game
  /// has ended on it.
  void CardCoins(int value, ESoundName sound);
  void TakeBuff(ERoleBuffState buff);
  /// The marker of the buff the side holds, if any.
  void ShowBuff();
  void ShowPrice(int price);
  MonopolyRoleMg* Opponent() const;
  eng::Routine Walk(std::vector<int> path, std::function<void()> callback);
  eng::Routine GoTo(int index);
  eng::Routine Settle();
};

}  // namespace Monopoly
