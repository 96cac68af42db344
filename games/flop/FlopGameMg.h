#pragma once
#include <string>
#include <vector>

#include "core/GamePrefabBaseMg.h"
#include "engine/routine/Routine.h"
#include "games/flop/FlopAiMemory.h"
#include "games/flop/FlopTypes.h"
#include "util/KeyCursor.h"

namespace eng {
class AudioSource;
struct AudioClip;
class Image;
}  // namespace eng

namespace FlopGame {

class FlopCardBoxMg;

/// The card flop: a pairs memory game on one shared table. The side to move turns two cards;
/// a pair scores and the mover goes again, anything else turns back and the turn passes.
class FlopGameMg : public dp::GamePrefabBaseMg {
 public:
  /// A dealt card as the game remembers it. The entry outlives the card's node, so positions
  /// in the deal stay valid after a pair has left the table.
  struct IDealtCard {
    EFlopCardType type = EFlopCardType::bl;
    eng::Ref<FlopCardBoxMg> box;
    bool onTable = true;
  };

  eng::Ref<eng::AudioSource> audioSource;
  const eng::AudioClip* audioClipSuccess = nullptr;
  const eng::AudioClip* audioClipRemove = nullptr;
  /// The template of one face-down card.
  std::string cardTemplate;
  eng::Ref<eng::Node> cardTable;
  eng::Ref<eng::Image> bgImg;
  eng::Ref<eng::Node> redBoxRt;
  eng::Ref<eng::Node> blueBoxRt;
  /// Each side's key cursor over the cards on the table (the side's keys at one keyboard).
  dp::SideCursors cursors;

  std::vector<EFlopCardType> cardTypeList;
  bool isRed = true;
  /// Deal positions of the cards turned this turn (-1 for the placeholders before the start).
  std::vector<int> flopCardList;
  std::vector<IDealtCard> flopCardBoxMgList;
  FlopAiMemory aiMemory;
  int cardNum = 0;

  /// Cards dealt for the current opponent kind and difficulty.
  static int DealSize();
  /// Where the card at deal position i lies, relative to the middle of the table's left edge.
  static eng::Vec2 CardPlace(int i, int cardNum);

  /// True while a player's tap may turn a card.
  bool CanPlayerFlop() const;
  void OnFlopCard(FlopCardBoxMg& card);
  void OnGarde(bool isRedWin);
  void Update() override;
  void LateUpdate() override;
  void AiRecordFlopCard(int index) { aiMemory.AiRecordFlopCard(index); }

 protected:
  void InitData() override;
  void InitView() override;
  void GameStart() override;
  void GameEndCallback() override {}
  void OnRemoveView() override {}

 private:
  void InitCard();
  void refreshGame(bool isWin);
  void ShowMover();
  void BeginTurn();
  bool InPlay() const;
  bool BlueIsComputer() const;
  bool KeysAct(bool red) const;
  std::vector<dp::CursorSpot> CursorSpots() const;
  void PlayClip(const eng::AudioClip* clip);
  std::vector<IFlopCardInfo> TableInfo() const;
  FlopCardBoxMg* Card(int index) const;
  eng::Routine ComputerTurnAfterTint();
  eng::Routine OnAiFlop();
  void AiFlopOnce();
  eng::Routine Resolve();
};

}  // namespace FlopGame
