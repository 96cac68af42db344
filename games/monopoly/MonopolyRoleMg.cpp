/*
 * Runs one side's turn as a chain of callbacks and routines. OnDice rolls, OnRolled turns the
 * value into a path, Walk moves the token along it, and OnSquareEvt picks what the landing square
 * does: a purchase, a toll, jail or a card. A card may send the token to another square, whose
 * event then runs within the same turn. Settle normally closes the turn by updating the state and
 * the buff and calling the game's RefreshGame. Steps that resume after a wait check InPlay again,
 * since the game can end in between.
 */
#include "games/monopoly/MonopolyRoleMg.h"

#include <string>

#include "core/GameMg.h"
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "games/monopoly/DiceMg.h"
#include "games/monopoly/MonopolyBuyView.h"
#include "games/monopoly/MonopolyEvtView.h"
#include "games/monopoly/MonopolyFlopMg.h"
#include "games/monopoly/MonopolyGameMg.h"
#include "games/monopoly/MonopolyItemBase.h"
#include "games/monopoly/MonopolyLuckView.h"
#include "games/monopoly/MonopolyPrice.h"
#include "games/monopoly/MonopolyRules.h"
#include "games/monopoly/MonopolyTemplate.h"
#include "games/monopoly/MonopolyTuning.h"
#include "util/GameEvent.h"
#include "util/Sides.h"

namespace Monopoly {
namespace {
using dp::Sides::Name;

void Event(const char* name, const std::string& value) { dp::GameEvent(kGameName, name, value); }
}  // namespace

// These starting values remain in force when Init finds a mode index outside the tuning tables.
MonopolyRoleMg::MonopolyRoleMg() : aiGain(kTuning.aiGainInitial), aiMaxCoin(kTuning.aiMaxCoinInitial) {}

// Only blue can become the computer's side. The role state returns to Idle, but position, roll
// count and buff keep their values; ShowBuff just brings the markers in line with the current
// buff.
void MonopolyRoleMg::Init() {
  auto& gm = dp::GameMg::Instance();
  if (!isRed && gm.VsAI()) {
    isAi = true;
    const int mode = gm.ModeIndex();
    // The range is checked against aiGain alone, so aiMaxCoin needs at least as many entries.
    if (mode >= 0 && mode < int(kTuning.aiGain.size())) {
      aiGain = kTuning.aiGain[size_t(mode)];
      aiMaxCoin = kTuning.aiMaxCoin[size_t(mode)];
    }
  }
  if (animatorRole) animatorRole->Play(isRed ? "monopoly_animation_Idle_red" : "monopoly_animation_Idle_blue");
  roleState = ERoleState::Idle;
  ShowBuff();
}

MonopolyRoleMg* MonopolyRoleMg::Opponent() const { return game ? game->Role(!isRed) : nullptr; }

// The two sides are shifted in opposite directions, so tokens sharing a square stand side by side.
// An unknown square gives the origin plus the shift.
eng::Vec2 MonopolyRoleMg::StandPoint(int index) const {
  const MonopolyItemBase* square = game ? game->Square(index) : nullptr;
  const eng::Vec2 p = square ? square->point : eng::Vec2{};
  return {p.x + (isRed ? -kTuning.TokenSideOffset : kTuning.TokenSideOffset), p.y};
}

void MonopolyRoleMg::OnDice() {
  if (!game) return;
  if (roleState == ERoleState::Jail) {
    Event("jail_turn", Name(isRed));
    if (game->mEvtView)
      game->mEvtView->OnOpen(false, [this] {
        // Idle must be set before the settlement: Settle leaves a Jail state in place, and the
        // side would lose its next turn as well.
        roleState = ERoleState::Idle;
        OnSettlement();
      });
    return;
  }
  // Counted before the die lands, so MonopolyRules::AiBuys sees 1 during the first roll's turn. A
  // turn lost in jail is not counted.
  ++diceNum;
  roleState = ERoleState::Dice;
  if (game->mDiceMg) game->mDiceMg->Play([this](int r) { OnRolled(r); });
}

// The value must be at least 1, because path.back() needs a non-empty path.
void MonopolyRoleMg::OnRolled(int value) {
  if (!game || !game->InPlay()) return;
  Event("dice", std::string(Name(isRed)) + ":" + std::to_string(value));
  std::vector<int> path = MonopolyRules::Path(pointIndex, value);
  roleState = ERoleState::Event;
  // The logical position jumps to the destination before the token starts walking. The callback
  // below relies on this when it looks up the landing square.
  pointIndex = path.back();
  OnMove(std::move(path), [this] {
    if (MonopolyItemBase* square = game->Square(pointIndex)) OnSquareEvt(*square);
  });
}

void MonopolyRoleMg::OnMove(std::vector<int> path, std::function<void()> callback) {
  StartRoutine(Walk(std::move(path), std::move(callback)));
}

// The path and callback are taken by value so that they live in the routine's own frame;
// references would dangle once the caller returned during the first wait.
eng::Routine MonopolyRoleMg::Walk(std::vector<int> path, std::function<void()> callback) {
  roleState = ERoleState::Move;
  for (int k = 0; k < int(path.size()); ++k) {
    PlayMoveAni();
    if (roleRt) eng::tween::AnchorMove(roleRt.get(), StandPoint(path[size_t(k)]), kTuning.StepSeconds);
    co_await eng::WaitSeconds{kTuning.StepPause};
    // Leaving here skips the callback too, so no square event runs once the game is over.
    if (!game || !game->InPlay()) co_return;
    // Checked after the pause, so the bonus comes once the step onto Start has had its time, and
    // the walk then carries on.
    if (MonopolyRules::PassesStart(path, k)) OnPassStart();
  }
  callback();
}

void MonopolyRoleMg::OnGoToTraget(int index) {
  pointIndex = index;
  StartRoutine(GoTo(index));
}

// Waits exactly as long as the tween lasts, so the token has arrived before the square's event
// begins. No path is walked, so PassesStart is never asked.
eng::Routine MonopolyRoleMg::GoTo(int index) {
  PlayMoveAni();
  if (roleRt) eng::tween::AnchorMove(roleRt.get(), StandPoint(index), kTuning.StepSeconds);
  co_await eng::WaitSeconds{kTuning.StepSeconds};
  if (!game || !game->InPlay()) co_return;
  if (MonopolyItemBase* square = game->Square(index)) OnSquareEvt(*square);
}

// The notice gets no callback, so the walk does not wait for it to close. Walk has already checked
// that game is set.
void MonopolyRoleMg::OnPassStart() {
  Event("pass_start", Name(isRed));
  game->OnGarde(kTuning.StartBonus, isRed);
  ShowPrice(kTuning.StartBonus);
  PlaySound(ESoundName::monopoly_sound_positiveEvent);
  if (game->mEvtView) game->mEvtView->OnOpen(true, nullptr);
}

// A property is settled by its owner: unowned goes to Purchase, one's own ends the turn, and the
// opponent's goes to Toll. Other types without a case of their own simply end the turn.
void MonopolyRoleMg::OnSquareEvt(MonopolyItemBase& square) {
  roleState = ERoleState::Event;
  const EMonopolyItemType type = square.itemType;
  if (IsProperty(type)) {
    const EMonopolyItemState owner = square.ItemState();
    if (owner == EMonopolyItemState::Idle)
      Purchase(square);
    else if (owner == SideState(isRed))
      OnSettlement();
    else
      Toll(square);
    return;
  }
  switch (type) {
    case EMonopolyItemType::Ajil:
      // Settle preserves this state, and the side's next OnDice finds it and gives up that turn.
      roleState = ERoleState::Jail;
      Event("jailed", Name(isRed));
      OnSettlement();
      break;
    case EMonopolyItemType::Luck:
      // The card index is read inside the callback, when the view reports back; at this point the
      // player has not picked a card yet.
      if (game->mLuckView)
        game->mLuckView->OnOpen(
            [this] { ApplyLuck(game->CardType(EFlopType::Luck, MonopolyFlopMg::Instance().flopIndex)); });
      break;
    case EMonopolyItemType::Random:
      if (game->mRandomView)
        game->mRandomView->OnOpen(
            [this] { ApplyRandom(game->CardType(EFlopType::Random, MonopolyFlopMg::Instance().flopIndex)); });
      break;
    default:
      OnSettlement();
      break;
  }
}

void MonopolyRoleMg::Toll(MonopolyItemBase& square) {
  // Free is tested first, so it cancels the toll even when the owner holds Double.
  if (roleBuffState == ERoleBuffState::Free) {
    Event("toll_free", Name(isRed));
    OnSettlement();
    return;
  }
  const MonopolyRoleMg* owner = Opponent();
  const bool doubled = owner && owner->roleBuffState == ERoleBuffState::Double;
  if (doubled) PlayEffect(EBuffEffect::NegativeBuff);
  const int toll = MonopolyRules::Toll(square.itemType, doubled);
  PlayEffect(EBuffEffect::Pay);
  PlaySound(ESoundName::monopoly_sound_pay);
  Event("toll", std::string(Name(isRed)) + ":" + std::to_string(toll));
  // The payment comes before the HasEnded test below because it may be what ends the game.
  game->PayItem(toll, isRed, true);
  ShowPrice(-toll);
  // A toll that bankrupts the payer ends the game here: nothing more of this turn runs.
  if (!game->HasEnded()) OnSettlement();
}

// Having exactly the price is enough to buy. The computer decides on the spot, while a player is
// asked through the prompt and the turn waits for the answer.
void MonopolyRoleMg::Purchase(MonopolyItemBase& square) {
  const int price = MonopolyRules::BuyPrice(square.itemType);
  if (game->GetGarde(isRed) < price) {
    OnSettlement();
    return;
  }
  if (isAi) {
    if (MonopolyRules::AiBuys(diceNum, game->GetGarde(isRed), aiMaxCoin, aiGain, eng::Engine::Get().random()))
      Buy(square, price);
    OnSettlement();
    return;
  }
  if (!game->mBuyView) {
    OnSettlement();
    return;
  }
  // The prompt answers later, so the square is held through a Ref and tested again before the
  // purchase instead of being captured as a plain reference.
  eng::Ref<MonopolyItemBase> forSale = &square;
  BaseCallback callback;
  callback.success = [this, forSale, price] {
    if (forSale) Buy(*forSale, price);
  };
  // Only complete settles the turn. Settling in success as well could start two Settle routines
  // for one turn.
  callback.complete = [this] { OnSettlement(); };
  game->mBuyView->ShowSquare(square.itemType, game->SquareName(square.itemType));
  game->mBuyView->Init(price, std::move(callback));
}

// Does not end the turn: the computer's branch and the prompt's complete callback each do that
// themselves.
void MonopolyRoleMg::Buy(MonopolyItemBase& square, int price) {
  PlayEffect(EBuffEffect::Pay);
  PlaySound(ESoundName::monopoly_sound_buy);
  Event("buy", std::string(Name(isRed)) + ":" + std::to_string(game->SquareIndex(square)));
  game->BuyItem(square, price, isRed);
  ShowPrice(-price);
}

void MonopolyRoleMg::CardCoins(int value, ESoundName sound) {
  game->OnGarde(value, isRed);
  ShowPrice(value);
  PlaySound(sound);
  if (!game->HasEnded()) OnSettlement();
}

// A new buff replaces the old one, and a count of 0 marks it as taken this turn so that the coming
// settlement does not remove it.
void MonopolyRoleMg::TakeBuff(ERoleBuffState buff) {
  roleBuffState = buff;
  getBuffNum = 0;
  ShowBuff();
}

// Both markers follow the same state, so at most one of them is visible.
void MonopolyRoleMg::ShowBuff() {
  if (hgGo) hgGo->SetActive(roleBuffState == ERoleBuffState::Free);
  if (doubleGo) doubleGo->SetActive(roleBuffState == ERoleBuffState::Double);
}

// Coin cards settle through CardCoins and the Free card settles directly. Cards that move the
// token do not settle here, because the destination's event does so; a second settlement would end
// the turn twice.
void MonopolyRoleMg::ApplyLuck(int index) {
  if (!game || !game->InPlay()) return;
  if (index < 0 || index >= kDeckSize) {  // no such card: the turn still ends
    OnSettlement();
    return;
  }
  Event("card", std::string(Name(isRed)) + ":" + CardTypeName(EFlopType::Luck, index));
  const auto& t = kTuning;
  switch (ELuckCardType(index)) {
    case ELuckCardType::Luck1:
      CardCoins(t.LuckCoins, ESoundName::monopoly_sound_positiveEvent);
      break;
    case ELuckCardType::Luck2:
      PlaySound(ESoundName::monopoly_sound_negativeEvent);
      OnGoToTraget(t.JailIndex);
      break;
    case ELuckCardType::Luck3:
      PlaySound(ESoundName::monopoly_sound_negativeEvent);
      OnGoToTraget(t.StartIndex);
      break;
    case ELuckCardType::Luck4:
      CardCoins(-t.LuckCoins, ESoundName::monopoly_sound_negativeEvent);
      break;
    case ELuckCardType::Luck5:
      TakeBuff(ERoleBuffState::Free);
      PlaySound(ESoundName::monopoly_sound_positiveEvent);
      OnSettlement();
      break;
    case ELuckCardType::Luck6:
      PlaySound(ESoundName::monopoly_sound_positiveEvent);
      OnGoToTraget(t.AirportIndex);
      break;
  }
}

void MonopolyRoleMg::ApplyRandom(int index) {
  if (!game || !game->InPlay()) return;
  if (index < 0 || index >= kDeckSize) {  // no such card: the turn still ends
    OnSettlement();
    return;
  }
  Event("card", std::string(Name(isRed)) + ":" + CardTypeName(EFlopType::Random, index));
  const auto& coins = kTuning.RandomCoins;
  const ESoundName positive = ESoundName::monopoly_sound_positiveEvent;
  switch (ERandomCardType(index)) {
    case ERandomCardType::Random1:
      game->LostItem(isRed);
      CardCoins(coins[0], positive);
      break;
    case ERandomCardType::Random2:
      PlaySound(positive);
      // Calls RefreshGame with true in place of a settlement, so Settle does not run and this card
      // does not use up a turn of a held buff.
      game->RefreshGame(true);
      break;
    case ERandomCardType::Random3:
      CardCoins(coins[1], positive);
      break;
    case ERandomCardType::Random4:
      CardCoins(coins[2], positive);
      break;
    case ERandomCardType::Random5:
      CardCoins(coins[3], positive);
      break;
    case ERandomCardType::Random6:
      TakeBuff(ERoleBuffState::Double);
      PlayEffect(EBuffEffect::PositiveBuff);
      PlaySound(positive);
      OnSettlement();
      break;
  }
}

void MonopolyRoleMg::OnSettlement() { StartRoutine(Settle()); }

eng::Routine MonopolyRoleMg::Settle() {
  co_await eng::WaitSeconds{kTuning.SettlementWait};
  if (!game || !game->InPlay()) co_return;
  if (roleState != ERoleState::Jail) roleState = ERoleState::Idle;
  // A buff taken this turn arrives with 0 and leaves with 1, so it lasts through the opponent's
  // turn and the side's own next one. The settlement of that next turn finds 1 and clears it. With
  // no buff held, the count merely climbs.
  if (getBuffNum != 0) {
    roleBuffState = ERoleBuffState::Idle;
    ShowBuff();
    ++getBuffNum;
  } else {
    getBuffNum = 1;
  }
  // Comes last so that whatever the game starts next sees the updated state and buff.
  game->RefreshGame(false);
}

void MonopolyRoleMg::PlaySound(ESoundName sound) {
  if (!game) return;
  // A step's sound is dropped while the source is still playing, so quick steps do not restart it;
  // other sounds are passed on regardless.
  if (sound == ESoundName::monopoly_sound_move && audioSource && audioSource->isPlaying()) return;
  game->PlayClip(audioSource.get(), sound);
}

void MonopolyRoleMg::PlayMoveAni() {
  if (animatorRole) animatorRole->Play(isRed ? "monopoly_animation_move_red" : "monopoly_animation_move_blue");
  PlaySound(ESoundName::monopoly_sound_move);
}

void MonopolyRoleMg::PlayEffect(EBuffEffect effect) {
  const char* state = nullptr;
  switch (effect) {
    case EBuffEffect::Pay:
      state = "monopoly_animation_pay";
      break;
    case EBuffEffect::PositiveBuff:
      state = isRed ? "monopoly_animation_positiveBuff_red" : "monopoly_animation_positiveBuff_blue";
      break;
    case EBuffEffect::NegativeBuff:
      state = isRed ? "monopoly_animation_negativeBuff_red" : "monopoly_animation_negativeBuff_blue";
      break;
    // These two have no animation and return early, so state is always set by the time it reaches
    // Play.
    case EBuffEffect::Buy:
    case EBuffEffect::Auction:
      return;
  }
  if (!animatorBuff) return;
  animatorBuff->node()->SetActive(true);
  animatorBuff->Play(state);
}

void MonopolyRoleMg::ShowPrice(int price) {
  if (mPrice) mPrice->OnShow(price);
}

}  // namespace Monopoly
