/*
 * Runs one road: it takes presses from the button, a key or the computer, judges them against the
 * lowest shown tile and passes the result on to sound, animation and score. A press remembers its
 * tile together with the tile's turn. A tap tile is judged at once, while a hold tile is judged at
 * the press, earns bonuses while held and is judged again at the release. The tile list is sorted
 * whenever a tile is added, and both the presses and the computer rely on that order.
 */
#include "games/music/MusicRoadBoxMg.h"

#include <algorithm>

#include "core/GameMg.h"
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "games/music/MusicGameMg.h"
#include "games/music/MusicSliderMg.h"
#include "games/music/MusicTemplate.h"
#include "games/music/MusicTuning.h"
#include "games/music/MusicTxtEffectMg.h"
#include "util/GameEvent.h"
#include "util/Sides.h"

namespace MusicGame {

void MusicRoadBoxMg::Awake() {
  // The box, the template, the side and the button are read here, so they must be set before Awake
  // runs.
  pool_ = dp::ObjectPool<MusicSliderMg>(sliderBox.get(), sliderTemplate);
  mSliderList.clear();
  const auto& play = dp::GameMg::Instance();
  isAi = !isRed && play.PkType == dp::EPKType::AI;
  // A road played by the computer gets no button callbacks; its chances come from tables indexed
  // by the game mode.
  if (isAi) {
    aiGain = kTuning.aiGain[size_t(play.ModeIndex())];
    aiGoodGain = kTuning.aiGoodGain[size_t(play.ModeIndex())];
  } else if (btnPlay) {
    btnPlay->onDown.Add([this] { OnBtnDown(); });
    btnPlay->onUp.Add([this] { OnBtnUp(); });
  }
}

bool MusicRoadBoxMg::Playing() const {
  // Presses and scoring belong to the time between the start and the end.
  const auto* game = MusicGameMg::Instance();
  return game && !game->HasEnded() && dp::GameMg::Instance().IsGameStart();
}

void MusicRoadBoxMg::Update() {
  if (key && !isAi) {
    const auto& in = eng::Engine::Get().input();
    // Down is handled before up, so a press and release within one frame still count in that
    // order. Both come before OnXianDown, so a hold released in this frame earns no further bonus.
    if (in.GetKeyDown(key)) OnBtnDown();
    if (in.GetKeyUp(key)) OnBtnUp();
  }
  OnXianDown();
  OnAi();
}

// While a hold tile is shown the request is dropped whatever its type, so tap tiles do not join it
// either.
void MusicRoadBoxMg::AddSliderGo(EMusicSliderType type, int height) {
  // At most one hold tile per road at a time.
  for (auto& tile : mSliderList)
    if (tile && tile->IsShown() && tile->SliderType == EMusicSliderType::xian) return;
  const int before = pool_.size();
  MusicSliderMg* tile = pool_.Take();
  if (!tile) return;
  // The pool grows only when it had to make a new tile. A reused tile is in the list already, and
  // adding it again would list it twice.
  if (pool_.size() > before) mSliderList.emplace_back(tile);
  tile->Init(isRed, type, height);
  // Sorting has to follow Init, which sets the position and the shown state the sort key reads.
  OnSliderSort();
}

void MusicRoadBoxMg::OnSliderSort() {
  std::erase_if(mSliderList, [](const eng::Ref<MusicSliderMg>& t) { return !t; });
  if (mSliderList.size() < 2) return;
  // Hidden tiles sort behind shown ones: a shown tile at 900 keeps key 900, a hidden one at 100
  // gets 8100. Lost references were erased first because the key reads through them.
  auto key = [](const eng::Ref<MusicSliderMg>& t) { return t->GetPointStartY() + (t->IsShown() ? 0.f : 8000.f); };
  std::stable_sort(mSliderList.begin(), mSliderList.end(),
                   [&key](const auto& a, const auto& b) { return key(a) < key(b); });
}

// Tiles fall at one speed, so the order made at the last sort still holds and the first shown tile
// is the lowest.
MusicSliderMg* MusicRoadBoxMg::LowestShown() const {
  for (auto& tile : mSliderList)
    if (tile && tile->IsShown()) return tile.get();
  return nullptr;
}

MusicSliderMg* MusicRoadBoxMg::Checked() const {
  // A tile that left the road and came back as a new tile is no longer the pressed one.
  MusicSliderMg* tile = mCheckSliderMg.get();
  return tile && tile->IsShown() && tile->Turn() == checkedTurn_ ? tile : nullptr;
}

// Reads the raw reference rather than Checked(), so a press still counts as held after its tile
// has left the road. The release then finds no valid tile and is judged a miss.
bool MusicRoadBoxMg::Holding() const { return mCheckSliderMg != nullptr; }

void MusicRoadBoxMg::OnBtnDown() {
  // One press at a time per road: a second finger while a hold tile is held changes nothing.
  if (isAi || !Playing() || Holding()) return;
  PlayAni(EMusicAniName::CLICK);
  OnCheckSliderMg();
}

void MusicRoadBoxMg::OnBtnUp() {
  // After a tap tile nothing is held any more, since the press was already judged, so lifting the
  // finger does nothing.
  if (isAi || !Holding()) return;
  OnBtnClick();
}

void MusicRoadBoxMg::OnCheckSliderMg() {
  MusicSliderMg* tile = LowestShown();
  if (!tile) return;  // a press on an empty road is free
  mCheckSliderMg = tile;
  checkedTurn_ = tile->Turn();
  xianTime = 0;
  if (tile->SliderType == EMusicSliderType::normal) {
    OnBtnClick();
    // Lets the computer decide anew for the next tile. A hold tile keeps its decision until the
    // release.
    aiIsClickType = false;
    return;
  }
  const float b = tile->GetPointStartY();
  // The press on a hold tile is judged by its bottom end and scored right away. After a miss the
  // tile stays remembered without glow or bonus, and its release is a miss as well.
  sliderXianClickType = b > 0 && b < kTuning.GreatTop    ? EMusiceClickType::great
                        : b > kTuning.GreatTop && b < kTuning.GoodTop ? EMusiceClickType::good
                                                                      : EMusiceClickType::miss;
  tile->SetHeld(sliderXianClickType != EMusiceClickType::miss);
  OnClickType(sliderXianClickType);
}

void MusicRoadBoxMg::OnBtnClick() {
  EMusiceClickType result = EMusiceClickType::miss;
  if (MusicSliderMg* tile = Checked()) {
    // For a hold tile this is the top end: with a height of 300 and the bottom at -250, the
    // release is judged at 50.
    const float y = tile->GetPointY();
    const bool hold = tile->SliderType == EMusicSliderType::xian;
    if (hold && sliderXianClickType == EMusiceClickType::miss) {
      result = EMusiceClickType::miss;
    } else if (hold && sliderXianClickType == EMusiceClickType::good) {
      // A good press caps the release at good, even in the great band.
      result = y > 0 && y < kTuning.GoodTop ? EMusiceClickType::good : EMusiceClickType::miss;
    } else {
      result = y > 0 && y < kTuning.GreatTop                   ? EMusiceClickType::great
               : y > kTuning.GreatTop && y < kTuning.GoodTop ? EMusiceClickType::good
                                                             : EMusiceClickType::miss;
    }
    RemoveSliderGo(tile);
  }
  OnClickType(result);
  mCheckSliderMg = nullptr;
  sliderXianClickType = EMusiceClickType::miss;
  ShowLigth();
}

void MusicRoadBoxMg::OnXianDown() {
  MusicSliderMg* tile = Checked();
  if (!tile || tile->SliderType != EMusicSliderType::xian || sliderXianClickType == EMusiceClickType::miss ||
      !Playing())
    return;
  xianTime += eng::Engine::Get().time().deltaTime();
  if (xianTime > kTuning.XianBonusEvery) {
    // Time beyond the interval is dropped, so a slow frame gives one bonus at most.
    xianTime = 0;
    OnClickType(EMusiceClickType::good);
  }
}

void MusicRoadBoxMg::OnClickType(EMusiceClickType type) {
  // Once play has ended nothing is scored or heard, yet OnBtnClick still takes the tile off and
  // clears the press.
  if (!Playing()) return;
  PlaySound(type);
  dp::GameEvent(kGameName, "judge", dp::Sides::Name(isRed), {{"type", ClickName(type)}});
  switch (type) {
    case EMusiceClickType::great:
      if (mGreatEf) mGreatEf->Show();
      PlayAni(EMusicAniName::GREAT);
      break;
    case EMusiceClickType::good:
      if (mGoodEf) mGoodEf->Show();
      PlayAni(EMusicAniName::GOOD);
      break;
    case EMusiceClickType::miss:
      PlayAni(EMusicAniName::MISS);
      break;
  }
  if (auto* game = MusicGameMg::Instance()) game->OnGarde(isRed, type);
}

void MusicRoadBoxMg::RemoveSliderGo(MusicSliderMg* tile) {
  // The judged tile itself leaves, which is the lowest one unless it was a held hold tile.
  if (tile) tile->SetState(false);
}

void MusicRoadBoxMg::ShowLigth() {
  if (!ligthImg) return;
  ligthImg->SetActive(true);
  // Without stopping the earlier routine, a quick second press would have its light switched off
  // too soon.
  CLigth.Stop();
  CLigth = StartRoutine(HideLigth());
}

eng::Routine MusicRoadBoxMg::HideLigth() {
  co_await eng::WaitSeconds{kTuning.LigthTime};
  if (ligthImg) ligthImg->SetActive(false);
}

void MusicRoadBoxMg::PlayAni(EMusicAniName name) {
  if (animator) animator->Play(AniName(name));
}

void MusicRoadBoxMg::PlaySound(EMusiceClickType type) {
  // The judgement's value is the index, so the clip list must keep the order of EMusiceClickType.
  // A missing clip stays silent.
  const size_t i = size_t(type);
  if (audioSource && i < audioClipList.size() && audioClipList[i]) audioSource->PlayOneShot(audioClipList[i]);
}

float MusicRoadBoxMg::AiPressBelow() const {
  return aiClickType == EMusiceClickType::good ? kTuning.AiGoodBelow : kTuning.AiGreatBelow;
}

void MusicRoadBoxMg::OnAi() {
  if (!isAi || !Playing()) return;
  // A hold tile's decision ends here, once the tile it was made for is hidden.
  if (mAiOnSlider && !mAiOnSlider->IsShown()) aiIsClickType = false;
  if (mSliderList.empty() || !mSliderList.front() || !mSliderList.front()->IsShown()) return;
  MusicSliderMg& first = *mSliderList.front();
  // One decision per tile: the first frame draws it, and later frames only wait for the tile to
  // fall far enough.
  if (!aiIsClickType) {
    OnAiIfClick();
    mAiOnSlider = &first;
    return;
  }
  AiClick(first);
}

void MusicRoadBoxMg::OnAiIfClick() {
  aiIsClickType = true;
  auto& rnd = eng::Engine::Get().random();
  if (rnd.Value01() < aiGain)
    aiClickType = rnd.Value01() < aiGoodGain ? EMusiceClickType::good : EMusiceClickType::great;
}

void MusicRoadBoxMg::AiClick(MusicSliderMg& tile) {
  // A hold tile is played as a person plays it: pressed as its bottom end reaches the zone and
  // released as its top end does, by the same decision.
  if (Holding()) {
    if (tile.GetPointY() < AiPressBelow()) OnBtnClick();
    return;
  }
  if (tile.GetPointStartY() < AiPressBelow()) {
    // The computer enters below OnBtnDown, which turns it away, so it has to play the click
    // animation itself.
    PlayAni(EMusicAniName::CLICK);
    OnCheckSliderMg();
  }
}

}  // namespace MusicGame
