/*
 * Runs the turns, the money and the ownership of squares. RefreshGame picks the side to move,
 * brings its panel in and starts OpenRoll, which allows the roll after a short wait; OnDiceClick
 * uses up that permission and hands over to the side's role. Purchases and payments go through
 * OnGarde, which tries a forced sale when a balance would drop below zero and ends the game if it
 * is still negative. Keys are read each frame and call the same methods as taps, according to
 * which view is open.
 */
#include "games/monopoly/MonopolyGameMg.h"

#include "core/GameMg.h"
#include "core/RunningGame.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "games/monopoly/MonopolyBuyView.h"
#include "games/monopoly/MonopolyEvtView.h"
#include "games/monopoly/MonopolyFlopMg.h"
#include "games/monopoly/MonopolyItemBase.h"
#include "games/monopoly/MonopolyLuckView.h"
#include "games/monopoly/MonopolyRoleMg.h"
#include "games/monopoly/MonopolyRules.h"
#include "games/monopoly/MonopolyTemplate.h"
#include "games/monopoly/MonopolyTuning.h"
#include "lang/LanguageMg.h"
#include "util/GameEvent.h"
#include "util/PlayerKeys.h"
#include "util/Sides.h"

namespace Monopoly {
namespace {
using dp::Sides::Name;
}  // namespace

MonopolyGameMg* MonopolyGameMg::Instance() { return dp::RunningGame<MonopolyGameMg>(); }

MonopolyGameMg::MonopolyGameMg() : redColor(kTuning.redColor), blueColor(kTuning.blueColor) {}

void MonopolyGameMg::InitData() {
  isStartDice = false;
  sellNumRed = sellNumBlue = 0;
  luckList.clear();
  randomList.clear();
  // Each deck starts in enum order, so index 3 stands for card type 3. CardType reads these lists,
  // so a change of their order changes which card an index gives.
  for (int i = 0; i < kDeckSize; ++i) {
    luckList.push_back(ELuckCardType(i));
    randomList.push_back(ERandomCardType(i));
  }
}

void MonopolyGameMg::InitView() {
  SetRedScore(kTuning.StartCoins);
  SetEnemyScore(kTuning.StartCoins);
}

void MonopolyGameMg::Start() {
  // Both side panels and the middle button lead to the same handler; the ids are kept so that
  // OnRemoveView can detach them.
  for (eng::Node* target : {redBoxRt.get(), blueBoxRt.get()})
    if (auto* button = target ? target->GetComponent<eng::Button>() : nullptr)
      taps_.push_back({button, button->onClick.Add([this] { OnDiceClick(); })});
  if (diceButton) taps_.push_back({diceButton, diceButton->onClick.Add([this] { OnDiceClick(); })});
}

void MonopolyGameMg::OnRemoveView() {
  for (auto& tap : taps_)
    if (tap.button) tap.button->onClick.Remove(tap.id);
  taps_.clear();
  MonopolyFlopMg::Instance().Clear();
}

// Passing false flips isRedGame first, so the opening side is the opposite of the value held
// before the start.
void MonopolyGameMg::GameStart() { RefreshGame(false); }

bool MonopolyGameMg::InPlay() const { return !HasEnded() && dp::GameMg::Instance().IsGameStart(); }

// The computer only plays blue.
bool MonopolyGameMg::ComputerMoves() const { return !isRedGame && dp::GameMg::Instance().VsAI(); }

bool MonopolyGameMg::BlueFacesAcross() const { return dp::GameMg::Instance().PkType == dp::EPKType::User; }

void MonopolyGameMg::FaceMover(eng::Node* prompt) const {
  // The angle is set on every call, so a prompt turned for blue comes upright again for red.
  if (prompt) prompt->SetLocalRotation(!isRedGame && BlueFacesAcross() ? 180.f : 0.f);
}

// Gives null for an index off the board, so callers can pass one unchecked but must test the
// result.
MonopolyItemBase* MonopolyGameMg::Square(int index) const {
  return index >= 0 && index < int(mItemMgArr.size()) ? mItemMgArr[size_t(index)].get() : nullptr;
}

// Squares are compared by address, not by type, since several may share a type; -1 means the
// square is not on this board.
int MonopolyGameMg::SquareIndex(const MonopolyItemBase& square) const {
  for (size_t i = 0; i < mItemMgArr.size(); ++i)
    if (mItemMgArr[i].get() == &square) return int(i);
  return -1;
}

MonopolyRoleMg* MonopolyGameMg::Role(bool red) const { return red ? mRedRoleMg.get() : mBlueRoleMg.get(); }

void MonopolyGameMg::SlidePanel(bool red, float y) {
  eng::Node* panel = red ? redBoxRt.get() : blueBoxRt.get();
  if (!panel) return;
  // Two slides on one panel would pull it to different places, so the running one is stopped
  // first.
  eng::tween::Kill(panel);
  eng::tween::AnchorMoveY(panel, y, kTuning.PanelSlideSeconds)
      ->SetEase(y == 0 ? eng::Ease::OutBack : eng::Ease::InSine);
}

void MonopolyGameMg::RefreshGame(bool isRepeat) {
  if (!InPlay()) return;
  // A repeat leaves the side as it is, which gives the same player another turn.
  if (!isRepeat) isRedGame = !isRedGame;
  eng::Log::Info(std::string("monopoly: ") + Name(isRedGame) + " to move");
  dp::GameEvent(kGameName, "turn", Name(isRedGame));
  const auto& t = kTuning;
  isStartDice = false;
  // Both panels jump to their hidden places, red at negative y and blue at positive y, whatever
  // slide was still under way. Only the mover's then comes in.
  for (bool red : {true, false})
    if (eng::Node* panel = red ? redBoxRt.get() : blueBoxRt.get()) {
      eng::tween::Kill(panel);
      panel->SetAnchoredPosition({0, red ? -t.PanelHiddenY : t.PanelHiddenY});
    }
  SlidePanel(isRedGame, 0);
  if (eng::Image* bg = bgImg.get()) {
    // A tint left over from the last turn would compete with the new one for the background
    // colour.
    eng::tween::Kill(bg);
    eng::tween::ColorTo(
        bg, [bg] { return bg->color(); }, [bg](eng::Color c) { bg->SetColor(c); }, isRedGame ? redColor : blueColor,
        t.TintSeconds)
        ->SetEase(eng::Ease::Linear);
  }
  // An earlier wait that is still pending could otherwise open the roll too soon in the new turn.
  openRoll_.Stop();
  openRoll_ = StartRoutine(OpenRoll(isRedGame));
}

// Red may roll once its panel is in; blue once the tint has turned blue, and the computer
// rolls at that moment without a tap.
eng::Routine MonopolyGameMg::OpenRoll(bool red) {
  co_await eng::WaitSeconds{red ? kTuning.PanelSlideSeconds : kTuning.TintSeconds};
  // The game may have ended during the wait; the roll then stays closed.
  if (!InPlay()) co_return;
  isStartDice = true;
  // The computer goes through the same handler as a tap, so isStartDice has to be set before this
  // call.
  if (!red && dp::GameMg::Instance().VsAI()) OnDiceClick();
}

void MonopolyGameMg::OnDiceClick() {
  if (!isStartDice || !InPlay()) return;
  // Dropped before the role is told, so a second tap in the same turn does nothing.
  isStartDice = false;
  MonopolyRoleMg* mover = Role(isRedGame);
  // Remembers who rolled, so the panel slid out below is the right one even if the turn changes
  // during OnDice.
  const bool red = isRedGame;
  if (mover) mover->OnDice();
  SlidePanel(red, red ? -kTuning.PanelHiddenY : kTuning.PanelHiddenY);
}

int MonopolyGameMg::GetItemPrice(EMonopolyItemType type) { return MonopolyRules::BuyPrice(type); }

int MonopolyGameMg::GetGarde(bool red) const { return red ? GardeVal() : GardeEnemyVal(); }

// Adds val, which may be negative, to one side's coins. Nothing changes once the game has ended.
void MonopolyGameMg::OnGarde(int val, bool red) {
  if (HasEnded()) return;
  int coins = GetGarde(red) + val;
  if (coins < 0) {
    // The result of the sale becomes the whole balance and is not added to the shortfall: with 20
    // coins and 50 to pay, a sale for 40 leaves 40. A result of -1 means that no sale was
    // possible.
    coins = SellItem(red);
    dp::GameEvent(kGameName, "sale", std::string(Name(red)) + ":" + std::to_string(coins));
  }
  if (red)
    SetRedScore(coins);
  else
    SetEnemyScore(coins);
  // The -1 from a failed sale has just been stored as the score, and this check turns it into the
  // end of the game. A balance of exactly 0 plays on.
  if (GardeVal() < 0 || GardeEnemyVal() < 0) GameEnd();
}

std::vector<MonopolyItemBase*> MonopolyGameMg::OwnedBy(bool red) const {
  std::vector<MonopolyItemBase*> owned;
  // The list is built afresh from the squares' states, so there is no second record of ownership
  // to keep in step.
  for (const auto& square : mItemMgArr)
    if (square && square->ItemState() == SideState(red)) owned.push_back(square.get());
  return owned;
}

void MonopolyGameMg::BuyItem(MonopolyItemBase& square, int price, bool isRed) {
  // A side that cannot pay buys nothing, so a purchase never sets off a forced sale. Coins equal
  // to the price are enough and leave 0.
  if (GetGarde(isRed) < price) return;
  OnGarde(-price, isRed);
  square.SetItem(SideState(isRed), true);
}

int MonopolyGameMg::SellItem(bool isRed) {
  int& sales = isRed ? sellNumRed : sellNumBlue;
  // The count goes up before the test, and also when the side turns out to own nothing. With a
  // limit of 3, the fourth call returns -1.
  if (++sales > kTuning.SalesPerSide) return -1;
  const auto owned = OwnedBy(isRed);
  if (owned.empty()) return -1;
  // The upper bound is exclusive, so the list's size is the right limit; the list must not be
  // empty, which the check above ensures.
  MonopolyItemBase* sold = owned[size_t(eng::Engine::Get().random().RangeExclusive(0, int(owned.size())))];
  sold->SetItem(EMonopolyItemState::Idle, true);
  return MonopolyRules::SellPrice(sold->itemType);
}

// Takes a random square away without paying for it and without counting it as a sale. Returns
// false when the side owns none.
bool MonopolyGameMg::LostItem(bool isRed) {
  const auto owned = OwnedBy(isRed);
  if (owned.empty()) return false;
  MonopolyItemBase* lost = owned[size_t(eng::Engine::Get().random().RangeExclusive(0, int(owned.size())))];
  lost->SetItem(EMonopolyItemState::Idle, true);
  dp::GameEvent(kGameName, "lost", std::string(Name(isRed)) + ":" + std::to_string(SquareIndex(*lost)));
  return true;
}

void MonopolyGameMg::PayItem(int price, bool isRed, bool isToll) {
  OnGarde(-price, isRed);
  // The payer is charged first; if that ends the game, the other side gets nothing. Otherwise it
  // receives the full price, even when the payer had to sell to cover it.
  if (isToll && !HasEnded()) OnGarde(price, !isRed);
}

const eng::AudioClip* MonopolyGameMg::GetSoundName(ESoundName name) const {
  const std::string wanted = SoundName(name);
  // Only the part after the last slash is compared, so a clip named "a/b/flop" answers to "flop".
  // The first match wins.
  for (const eng::AudioClip* clip : audioClipList) {
    if (!clip) continue;
    const std::string& n = clip->name;
    const size_t slash = n.rfind('/');
    if ((slash == std::string::npos ? n : n.substr(slash + 1)) == wanted) return clip;
  }
  return nullptr;
}

void MonopolyGameMg::PlayClip(eng::AudioSource* source, ESoundName name) const {
  const eng::AudioClip* clip = GetSoundName(name);
  // A missing source or clip means silence, not an error.
  if (source && clip) source->PlayOneShot(clip);
}

std::string MonopolyGameMg::SquareName(EMonopolyItemType type) {
  const auto& data = Language::LanguageMg::Instance().LanguageData;
  const auto* texts = data && data->MonopolyGame ? &*data->MonopolyGame : nullptr;
  // Takes the translated name through a pointer to the member, and falls back to the built-in one
  // when there are no texts or the entry is empty.
  auto pick = [texts](std::string Language::IMonopolyGame::*field, const char* builtIn) {
    return texts && !(texts->*field).empty() ? texts->*field : std::string(builtIn);
  };
  using L = Language::IMonopolyGame;
  switch (type) {
    case EMonopolyItemType::House:
      return pick(&L::Item_House, "House");
    case EMonopolyItemType::Villa:
      return pick(&L::Item_Villa, "Villa");
    case EMonopolyItemType::Company:
      return pick(&L::Item_Company, "Company");
    case EMonopolyItemType::TrainPort:
      return pick(&L::Item_Railway, "Railway");
    case EMonopolyItemType::AirPort:
      return pick(&L::Item_Airport, "Airport");
    case EMonopolyItemType::Ajil:
      return pick(&L::Item_Jail, "Jail");
    case EMonopolyItemType::Start:
      return pick(&L::Item_Go, "Start");
    // Card squares have no name of their own and end up with the empty string below.
    case EMonopolyItemType::Luck:
    case EMonopolyItemType::Random:
      break;
  }
  return "";
}

int MonopolyGameMg::CardType(EFlopType deck, int index) const {
  const size_t n = deck == EFlopType::Luck ? luckList.size() : randomList.size();
  // An index outside the deck gives -1, which users of the type have to expect.
  if (index < 0 || size_t(index) >= n) return -1;
  return deck == EFlopType::Luck ? int(luckList[size_t(index)]) : int(randomList[size_t(index)]);
}

void MonopolyGameMg::CloseCardViewsLater() { StartRoutine(CloseCardViews()); }

eng::Routine MonopolyGameMg::CloseCardViews() {
  co_await eng::WaitSeconds{kTuning.CardsCloseAfter};
  // The game may have ended while this waited, and the views are then left alone.
  if (!InPlay()) co_return;
  for (MonopolyLuckView* view : {mLuckView.get(), mRandomView.get()})
    if (view) view->OnClose();
}

MonopolyLuckView* MonopolyGameMg::OpenCardView() const {
  for (MonopolyLuckView* view : {mLuckView.get(), mRandomView.get()})
    if (view && view->IsOpen()) return view;
  return nullptr;
}

void MonopolyGameMg::Update() {
  // Keys are ignored while the computer moves, so nobody can answer or roll for it from the
  // keyboard.
  if (InPlay() && !ComputerMoves()) ReadKeys();
}

// At one keyboard the mover's keys do what a tap would do on whatever is open: one thing per
// press, so a press that opens a notice does not also close it.
void MonopolyGameMg::ReadKeys() {
  const bool red = isRedGame;
  const auto& keys = dp::PlayerKeys::For(red);
  auto& input = eng::Engine::Get().input();
  // Looked up once, before any key acts, so the whole press is judged by the view that was open at
  // its start.
  MonopolyLuckView* cards = OpenCardView();
  if (cards) {
    // Blue's view is turned to face blue, so blue's left is the screen's right.
    const int step = !red && BlueFacesAcross() ? -1 : 1;
    // For a turned view step is -1, so the left key selects +1 and the right key -1.
    if (input.GetKeyDown(keys.left)) cards->SelectStep(-step);
    if (input.GetKeyDown(keys.right)) cards->SelectStep(step);
  }
  // The down key refuses the purchase, and the return keeps the same press from doing anything
  // else.
  if (mBuyView && mBuyView->IsOpen() && input.GetKeyDown(keys.down)) {
    mBuyView->OnCancel();
    return;
  }
  if (!dp::PlayerKeys::ActionDown(red)) return;
  // The order of these checks is the priority: a notice is dismissed before a prompt or a card
  // view gets the key, and the die is rolled only when none of them is open.
  if (mEvtView && !mEvtView->isClose)
    mEvtView->OnClose();
  else if (mBuyView && mBuyView->IsOpen())
    mBuyView->OnBuy();
  else if (cards)
    cards->TurnSelected();
  else
    OnDiceClick();
}

}  // namespace Monopoly
