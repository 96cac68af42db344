/*
 * Runs a round of the cat game with two routines started together: one counts the clock down and
 * ends the game, the other drops fish in pairs until the time is up. Fish report back through the
 * static Instance when they leave, and their points are added to the side's total. The computer's
 * cat uses the same Instance to ask which blue fish to go for.
 */
#include "games/cat/CatGameMg.h"

#include <cmath>

#include "core/GameMg.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "games/cat/CatTemplate.h"
#include "games/cat/CatTuning.h"
#include "util/GameEvent.h"
#include "util/Sides.h"

namespace CatGame {
namespace {
bool Playing() { return dp::GameMg::Instance().IsGameStart(); }
}  // namespace

eng::Ref<CatGameMg> CatGameMg::Instance;

void CatGameMg::InitData() {
  Instance = this;
  GameTime = 0;
  gameAllTime = kTuning.gameAllTime;
  ShowTime();
}

void CatGameMg::InitView() {
  // Copied into the lambda so that the pools' maker does not depend on this object.
  const std::string prefab = fushPrefab;
  auto make = [prefab](eng::Node* parent) {
    eng::Node* made = eng::Engine::Get().resources().Instantiate(prefab, parent);
    return made ? made->GetComponent<CatFushBoxMg>() : nullptr;
  };
  redFush_ = {redBoxRt.get(), make};
  blueFush_ = {blueBoxRt.get(), make};
}

void CatGameMg::GameStart() {
  if (audioSource) audioSource->Play();
  GameTime = 0;
  StartRoutine(Clock());
  StartRoutine(Spawner());
}

void CatGameMg::GameEndCallback() {
  if (audioSource) audioSource->Stop();
}

void CatGameMg::ShowTime() {
  // Rounded up, so 0.5 s left still reads 1 and 0 appears when the time is really over.
  const std::string text = std::to_string(int(std::ceil(std::max(0.f, gameAllTime))));
  for (auto& t : timeTxt)
    if (t) t->SetText(text);
}

eng::Routine CatGameMg::Clock() {
  ShowTime();
  while (gameAllTime > 0) {
    co_await eng::WaitSeconds{kTuning.clockStep};
    // If play has stopped during the wait, the routine leaves without calling GameEnd.
    if (!Playing()) co_return;
    GameTime += kTuning.clockStep;
    gameAllTime -= kTuning.clockStep;
    ShowTime();
  }
  GameEnd();
}

eng::Routine CatGameMg::Spawner() {
  auto& random = eng::Engine::Get().random();
  while (gameAllTime > 0 && Playing()) {
    co_await eng::WaitSeconds{random.RangeFloat(kTuning.spawnWait.min, kTuning.spawnWait.max)};
    // The clock may have run out during the wait: no fish after the end.
    if (gameAllTime <= 0 || !Playing() || HasEnded()) co_return;
    AddFushBox();
  }
}

void CatGameMg::AddFushBox() {
  auto& random = eng::Engine::Get().random();
  // Drawn once, outside the loop, so both sides get a fish of the same length, speed and place.
  const int h = random.RangeInclusive(kTuning.fushHeight.min, kTuning.fushHeight.max);
  const int v = random.RangeInclusive(kTuning.fushSpeed.min, kTuning.fushSpeed.max);
  const int x = random.RangeInclusive(kTuning.fushX.min, kTuning.fushX.max);
  for (bool red : {true, false}) {
    CatFushBoxMg* fish = (red ? redFush_ : blueFush_).Take();
    // The position is the fish's top, so adding the length puts the head at fushStartY whatever
    // the size: a 400 long fish starts with its top 400 above that.
    if (fish) fish->Init(h, red, v, {float(x), float(h) + kTuning.fushStartY});
  }
}

void CatGameMg::OnGarde(bool isRedWin, int scroe) {
  // Fish still falling while the host takes the game away change nothing.
  if (HasEnded() || !Playing()) return;
  // SetScore is given the new total, not the gain: 12 points and a fish worth 3 make 15.
  SetScore((isRedWin ? GardeVal() : GardeEnemyVal()) + scroe, isRedWin);
  dp::GameEvent(kGameName, "fish", dp::Sides::Name(isRedWin), {{"points", scroe}});
  eng::Text* text = isRedWin ? GardeText.get() : GardeEnemyText.get();
  if (!text) return;
  eng::TweenRef& punch = punch_[isRedWin ? 0 : 1];
  if (punch) punch->Kill(true);  // back to rest first, so punches never pile up
  punch = eng::tween::PunchScale(text->node(), {0.25f, 0.25f}, 0.3f, 6);
}

CatFushBoxMg* CatGameMg::GetBlueFushBoxMinMg() {
  CatFushBoxMg* lowest = nullptr;
  for (CatFushBoxMg* fish : blueFush_.Live()) {
    // Y is the top edge, so length plays no part: a fish with its top at 700 is chosen over one at
    // 900, even if the longer one's head hangs lower.
    if (fish->Leaving() || fish->Y() <= kTuning.aiLookAboveY) continue;
    if (!lowest || fish->Y() < lowest->Y()) lowest = fish;
  }
  return lowest;
}

}  // namespace CatGame
