#pragma once
#include <string>
#include <vector>

#include "core/GamePrefabBaseMg.h"
#include "engine/base/Color.h"
#include "engine/base/Signal.h"
#include "engine/routine/Routine.h"
#include "games/monopoly/MonopolyTypes.h"

namespace eng {
class AudioSource;
struct AudioClip;
class Button;
class Image;
}  // namespace eng

namespace Monopoly {

class DiceMg;
class MonopolyBuyView;
class MonopolyEvtView;
class MonopolyItemBase;
class MonopolyLuckView;
class MonopolyRoleMg;

/// The board game: whose turn it is, the coins of both sides (the two scores), buying,
/// selling, tolls and the end when a side is broke for good.
class MonopolyGameMg : public dp::GamePrefabBaseMg {
 public:
  /// The running board game; null when none is loaded or it is being removed.
  static MonopolyGameMg* Instance();

  std::vector<eng::Ref<MonopolyItemBase>> mItemMgArr;  ///< the 18 squares in board order
  eng::Ref<DiceMg> mDiceMg;
  eng::Ref<MonopolyRoleMg> mRedRoleMg, mBlueRoleMg;
  std::vector<const eng::AudioClip*> audioClipList;
  eng::Ref<MonopolyBuyView> mBuyView;
  eng::Ref<MonopolyLuckView> mLuckView, mRandomView;
  eng::Ref<MonopolyEvtView> mEvtView;
  bool isRedGame = false;                   ///< red is the side to move
  bool isStartDice = false;                 ///< a roll is accepted now
  eng::Ref<eng::Node> redBoxRt, blueBoxRt;  ///< the sides' roll panels
  eng::Ref<eng::Button> diceButton;
  eng::Ref<eng::Image> bgImg;
  /// Fixed draws for tests: a card index or die face (0 to 5); anything else draws at random.
  int testSelectFlopIndex = -1, testDiceIndex = -1;
  std::vector<ELuckCardType> luckList;
  std::vector<ERandomCardType> randomList;
  int sellNumRed = 0, sellNumBlue = 0;
  eng::Color redColor, blueColor;

  MonopolyGameMg();

  /// Hands the turn to the other side, or with isRepeat gives the same side another roll.
  void RefreshGame(bool isRepeat = false);
  /// Rolls for the side to move, whoever asked; ignored unless a roll is open.
  void OnDiceClick();
  static int GetItemPrice(EMonopolyItemType type);
  int GetGarde(bool red) const;
  /// Changes a side's coins. A side below zero is rescued once by a forced sale; below zero
  /// for good, the game ends.
  void OnGarde(int val, bool red);
  void BuyItem(MonopolyItemBase& square, int price, bool isRed);
  /// The forced sale: the sale price of a random own square (now unowned), or -1.
  int SellItem(bool isRed);
  /// A random own square becomes unowned; false when the side owns none.
  bool LostItem(bool isRed);
  /// Takes price from the side and, for a toll, gives it to the other side unless the
  /// payment has ended the game.
  void PayItem(int price, bool isRed, bool isToll);
  const eng::AudioClip* GetSoundName(ESoundName name) const;

  /// Plays a clip of the game on a source; the sound switch decides whether it is heard.
  void PlayClip(eng::AudioSource* source, ESoundName name) const;
  bool InPlay() const;
  /// Blue is the computer and it is blue's turn.
  bool ComputerMoves() const;
  /// Two people: blue's texts are turned to face the player across the device.
  bool BlueFacesAcross() const;
  /// Turns a prompt to face the side to move.
  void FaceMover(eng::Node* prompt) const;
  MonopolyItemBase* Square(int index) const;
  int SquareIndex(const MonopolyItemBase& square) const;
  MonopolyRoleMg* Role(bool red) const;
  /// The name printed on squares of a type, in the current language.
  static std::string SquareName(EMonopolyItemType type);
  /// The card type drawn at a deck position (the decks list their types in order); -1 outside.
  int CardType(EFlopType deck, int index) const;
  /// Closes both card views a moment after a card was turned.
  void CloseCardViewsLater();

  void Start() override;
  void Update() override;

 protected:
  void InitData() override;
  void InitView() override;
  void GameStart() override;
  void GameEndCallback() override {}
  void OnRemoveView() override;

 private:
  std::vector<MonopolyItemBase*> OwnedBy(bool red) const;
  void SlidePanel(bool red, float y);
  void ReadKeys();
  MonopolyLuckView* OpenCardView() const;
  eng::Routine OpenRoll(bool red);
  eng::Routine CloseCardViews();

  struct Tap {
    eng::Ref<eng::Button> button;
    eng::Signal<>::Id id;
  };
  std::vector<Tap> taps_;
  eng::RoutineHandle openRoll_;
};

}  // namespace Monopoly
