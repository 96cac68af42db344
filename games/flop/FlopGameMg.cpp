/*
 * Runs a match of the pairs game: it shuffles and lays out the deal, passes the turn, plays the
 * computer's side and resolves each two turned cards. A turned card reports to OnFlopCard; the
 * second one starts Resolve, which scores or closes the pair and calls refreshGame, and that ends
 * the game or leads to BeginTurn for the next mover. The size of flopCardList doubles as the input
 * lock: two entries block further cards until BeginTurn clears it. Deal positions index
 * cardTypeList and flopCardBoxMgList alike, so neither list may be reordered or shortened during
 * play.
 */
#include "games/flop/FlopGameMg.h"

#include <algorithm>
#include <string>

#include "core/GameMg.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "games/flop/FlopCardBoxMg.h"
#include "games/flop/FlopTuning.h"
#include "util/GameEvent.h"
#include "util/ListUtils.h"

namespace FlopGame {
namespace {
void GameEvent(const char* name, const std::string& value) { dp::GameEvent("FlopGame", name, value); }
const char* Side(bool red) { return red ? "red" : "blue"; }
}  // namespace

// Depends on GameMg alone, because the template's Build calls it to size the table before the game
// component exists. InitCard asks again, and both answers must agree or the cards would not fit
// the cloth.
int FlopGameMg::DealSize() {
  auto& gm = dp::GameMg::Instance();
  if (!gm.VsAI()) return kTuning.CardNumUser;
  int mode = gm.ModeIndex();
  return mode >= 0 && mode < int(kTuning.CardNumAi.size()) ? kTuning.CardNumAi[size_t(mode)] : kTuning.CardNumFallback;
}

// The first cardNum - LastCards cards fill rows of Columns; the rest continue in rows of
// LastColumns from their own left offset.
eng::Vec2 FlopGameMg::CardPlace(int i, int cardNum) {
  const auto& t = kTuning;
  const int a = cardNum - t.LastCards;
  int row = 0;
  float x = 0;
  if (i < a) {
    row = i / t.Columns;
    x = t.ColumnX + t.ColumnStep * float(i % t.Columns);
  } else {
    row = a / t.Columns + (i - a) / t.LastColumns;
    x = t.LastColumnX + t.ColumnStep * float(a % t.Columns + (i - a) % t.LastColumns);
  }
  // Rows alternate above and below the middle line, moving outwards.
  const float y = t.RowY + t.RowStep * float(row / 2);
  // Rows 0, 1, 2, 3 give RowY, -RowY, RowY + RowStep and -(RowY + RowStep), since row / 2 is a
  // whole-number division.
  return {x, row % 2 == 0 ? y : -y};
}

void FlopGameMg::InitData() {
  isRed = true;
  flopCardList = {-1, -1};  // no card turns before the first turn begins
  if (redBoxRt) redBoxRt->SetAnchoredPosition({0, -kTuning.BannerHiddenY});
  if (blueBoxRt) blueBoxRt->SetAnchoredPosition({0, kTuning.BannerHiddenY});
  if (bgImg) bgImg->SetColor(kTuning.redColor);
  auto& gm = dp::GameMg::Instance();
  // A mode outside the table is pulled to its nearest end, so -1 uses entry 0, whereas DealSize
  // answers such a mode with a fallback count.
  const int mode = std::clamp(gm.ModeIndex(), 0, int(kTuning.AiMemoryLimit.size()) - 1);
  aiMemory = FlopAiMemory(kTuning.AiMemoryLimit[size_t(mode)]);
}

void FlopGameMg::InitView() { InitCard(); }

void FlopGameMg::InitCard() {
  const int cards = DealSize();
  std::vector<EFlopCardType> deal;
  // Types go in two at a time, so an odd count rounds down: 7 would deal 3 pairs.
  for (int k = 0; k < cards / 2 && k < kCardTypeCount; ++k) {
    deal.push_back(EFlopCardType(k));
    deal.push_back(EFlopCardType(k));
  }
  cardTypeList = dp::ListUtils::RandomSortList(deal);
  // Taken from the list really dealt, not the requested count, because refreshGame derives the
  // number of pairs from it.
  cardNum = int(cardTypeList.size());
  flopCardBoxMgList.clear();
  auto& random = eng::Engine::Get().random();
  auto& resources = eng::Engine::Get().resources();
  std::string dealt;
  for (int i = 0; i < cardNum; ++i) {
    const EFlopCardType type = cardTypeList[size_t(i)];
    dealt += (i ? "," : "") + std::string(CardTypeName(type));
    eng::Node* n = cardTable ? resources.Instantiate(cardTemplate, cardTable.get()) : nullptr;
    auto* card = n ? n->GetComponent<FlopCardBoxMg>() : nullptr;
    // An entry is added even when no card node was made, which keeps list indices equal to deal
    // positions.
    flopCardBoxMgList.push_back({type, card, true});
    if (!card) continue;
    n->SetName("Card_" + std::to_string(i));
    n->SetLocalPosition(CardPlace(i, cardNum));
    n->SetLocalRotation(random.RangeFloat(-kTuning.TiltDegrees, kTuning.TiltDegrees));
    card->game = this;
    card->Init(type, i);
    card->FlopCallback = [this](FlopCardBoxMg& c) { OnFlopCard(c); };
  }
  // The deal order lets a recorded session or a test find the pairs.
  GameEvent("deal", dealt);
}

void FlopGameMg::GameStart() { refreshGame(true); }

bool FlopGameMg::InPlay() const { return !HasEnded() && dp::GameMg::Instance().IsGameStart(); }

bool FlopGameMg::BlueIsComputer() const { return dp::GameMg::Instance().VsAI(); }

bool FlopGameMg::CanPlayerFlop() const {
  return InPlay() && flopCardList.size() <= 1 && (isRed || !BlueIsComputer());
}

// Unlike CanPlayerFlop, this ignores how many cards are turned, so the answer holds steady while a
// pair resolves.
bool FlopGameMg::KeysAct(bool red) const { return InPlay() && isRed == red && (red || !BlueIsComputer()); }

std::vector<dp::CursorSpot> FlopGameMg::CursorSpots() const {
  std::vector<dp::CursorSpot> spots;
  spots.reserve(flopCardBoxMgList.size());
  for (int i = 0; i < int(flopCardBoxMgList.size()); ++i) {
    const IDealtCard& c = flopCardBoxMgList[size_t(i)];
    const FlopCardBoxMg* box = c.box.get();
    // The deal's place, not the node's: a card flying off has left the table already.
    spots.push_back({CardPlace(i, cardNum), box ? box->node()->localRotation() : 0.f, c.onTable && box});
  }
  return spots;
}

// The mover's keys act through the same tap as a finger, so a key turns a card only when a
// tap would: not a third card, not during the resolution, not before the start.
void FlopGameMg::Update() {
  cursors.Read(CursorSpots(), [this](bool red) { return KeysAct(red); }, [this](int index) {
    if (FlopCardBoxMg* card = Card(index)) card->Tap();
  });
}

void FlopGameMg::LateUpdate() { cursors.Show(CursorSpots(), [this](bool red) { return KeysAct(red); }); }

// isWin means that the mover keeps the turn. GameStart passes true so that red, set in InitData,
// moves first.
void FlopGameMg::refreshGame(bool isWin) {
  if (HasEnded()) return;
  // Each pair is one point, so 12 cards are finished when the two scores add up to 6.
  if (GardeVal() + GardeEnemyVal() >= cardNum / 2) {
    GameEnd();
    return;
  }
  if (!isWin) isRed = !isRed;
  eng::Log::Info(std::string("card flop: ") + Side(isRed) + " to move");
  GameEvent("turn", Side(isRed));
  ShowMover();
  // During the computer's delay flopCardList still holds its two old entries, so no card can turn
  // before BeginTurn.
  if (!isRed && BlueIsComputer()) StartRoutine(ComputerTurnAfterTint());
  else BeginTurn();
}

void FlopGameMg::ShowMover() {
  const auto& t = kTuning;
  for (eng::Node* banner : {redBoxRt.get(), blueBoxRt.get()}) {
    if (!banner) continue;
    // A slide left over from a quick previous turn would otherwise go on moving the banner after
    // the reset below.
    eng::tween::Kill(banner);
    banner->SetAnchoredPosition({0, banner == redBoxRt.get() ? -t.BannerHiddenY : t.BannerHiddenY});
  }
  if (eng::Node* banner = isRed ? redBoxRt.get() : blueBoxRt.get()) {
    const float hidden = isRed ? -t.BannerHiddenY : t.BannerHiddenY;
    auto seq = eng::tween::NewSequence(banner);
    seq->Append(eng::tween::AnchorMoveY(banner, 0, t.BannerSlideSeconds)->SetEase(eng::Ease::OutBack));
    seq->Append(eng::tween::AnchorMoveY(banner, hidden, t.BannerSlideSeconds)->SetEase(eng::Ease::InSine));
  }
  if (eng::Image* bg = bgImg.get()) {
    eng::tween::Kill(bg);
    eng::tween::ColorTo(bg, [bg] { return bg->color(); }, [bg](eng::Color c) { bg->SetColor(c); },
                        isRed ? t.redColor : t.blueColor, t.TintSeconds)
        ->SetEase(eng::Ease::Linear);
  }
}

eng::Routine FlopGameMg::ComputerTurnAfterTint() {
  co_await eng::WaitSeconds{kTuning.TintSeconds};
  BeginTurn();
}

// The list must be emptied before OnAiFlop starts, as AiFlopOnce gives up when it finds two
// entries.
void FlopGameMg::BeginTurn() {
  flopCardList.clear();
  if (!isRed && BlueIsComputer()) StartRoutine(OnAiFlop());
}

eng::Routine FlopGameMg::OnAiFlop() {
  co_await eng::WaitSeconds{kTuning.AiFirstFlop};
  AiFlopOnce();
  // Both tuning times count from the start of the turn, so only the difference is waited here: 1
  // and 2.5 seconds would mean waits of 1 and 1.5.
  co_await eng::WaitSeconds{kTuning.AiSecondFlop - kTuning.AiFirstFlop};
  AiFlopOnce();
}

void FlopGameMg::AiFlopOnce() {
  // Checked anew on each call, since the game may have ended during the wait before it.
  if (!InPlay() || isRed || flopCardList.size() >= 2) return;
  // -1 tells Choose that no card is open yet; otherwise it gets the position of the card to match.
  const int open = flopCardList.empty() ? -1 : flopCardList.front();
  const int pick = aiMemory.Choose(TableInfo(), open, eng::Engine::Get().random());
  if (FlopCardBoxMg* card = Card(pick)) card->Flop();
}

void FlopGameMg::OnFlopCard(FlopCardBoxMg& card) {
  if (!InPlay() || flopCardList.size() >= 2) return;
  flopCardList.push_back(card.cardIndex);
  // Cards turned by either side are recorded, so the computer can also learn from the player's
  // turns.
  AiRecordFlopCard(card.cardIndex);
  if (flopCardList.size() == 2) StartRoutine(Resolve());
}

eng::Routine FlopGameMg::Resolve() {
  co_await eng::WaitSeconds{kTuning.ResolveDelay};
  const int first = flopCardList[0], second = flopCardList[1];
  FlopCardBoxMg* a = Card(first);
  FlopCardBoxMg* b = Card(second);
  if (cardTypeList[size_t(first)] == cardTypeList[size_t(second)]) {
    GameEvent("pair", Side(isRed));
    // Marked before the waits below, so the cursors and TableInfo stop offering these cards while
    // they are still leaving.
    flopCardBoxMgList[size_t(first)].onTable = false;
    flopCardBoxMgList[size_t(second)].onTable = false;
    if (a) a->RemoveSelf(0, isRed);
    if (b) b->RemoveSelf(1, isRed);
    PlayClip(audioClipSuccess);
    co_await eng::WaitSeconds{kTuning.SuccessToRemove};
    PlayClip(audioClipRemove);
    co_await eng::WaitSeconds{kTuning.RemoveToScore};
    // The point has to be added before refreshGame, or its end check would miss the last pair.
    OnGarde(isRed);
    refreshGame(true);
  } else {
    GameEvent("miss", Side(isRed));
    if (a) a->CloseAni();
    if (b) b->CloseAni();
    refreshGame(false);
  }
}

void FlopGameMg::OnGarde(bool isRedWin) {
  // The game may have ended while Resolve was waiting, and a late pair must not score then.
  if (!InPlay()) return;
  OnGardeBase(isRedWin);
}

void FlopGameMg::PlayClip(const eng::AudioClip* clip) {
  if (clip && audioSource) audioSource->PlayOneShot(clip);
}

std::vector<IFlopCardInfo> FlopGameMg::TableInfo() const {
  std::vector<IFlopCardInfo> info;
  info.reserve(flopCardBoxMgList.size());
  for (const auto& c : flopCardBoxMgList) {
    const auto* box = c.box.get();
    // The order matches the deal, so the index Choose returns can go straight to Card. A card that
    // is gone is reported as open and off the table.
    info.push_back({c.type, box && c.onTable ? box->cardState : EFlopCardState::Open, c.onTable && box});
  }
  return info;
}

FlopCardBoxMg* FlopGameMg::Card(int index) const {
  // Covers the -1 placeholders and a choice of no card; callers must also expect null for a card
  // whose node is gone.
  if (index < 0 || index >= int(flopCardBoxMgList.size())) return nullptr;
  return flopCardBoxMgList[size_t(index)].box.get();
}

}  // namespace FlopGame
