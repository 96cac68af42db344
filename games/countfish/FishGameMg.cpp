/*
 * Runs the game bout by bout. Refresh draws the size of the school, resets the counter boxes
 * through GameRefresh and starts BringSchool, which lets the fish in and finally opens the bout
 * for answers by setting isStart. A right answer comes back through OnGarde, which scores it and
 * either ends the game or sends the school away and lets NextBout call Refresh again.
 */
#include "games/countfish/FishGameMg.h"

#include "core/GameMg.h"
#include "core/RunningGame.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "games/countfish/FishMg.h"
#include "util/GameEvent.h"

namespace CountFish {
namespace {
eng::Random& Rnd() { return eng::Engine::Get().random(); }

void GameEvent(const char* name, nlohmann::json value) { dp::GameEvent("CountFishGame", name, std::move(value)); }
}  // namespace

FishGameMg* FishGameMg::Instance() { return dp::RunningGame<FishGameMg>(); }

void FishGameMg::InitData() {
  gameIndex = 0;
  isStart = false;
  fishCount = 0;
}

void FishGameMg::GameStart() {
  if (audioSource) {
    audioSource->loop = true;
    audioSource->Play();
  }
  Refresh();
}

void FishGameMg::GameEndCallback() {
  isStart = false;
  // Otherwise a waiting routine could still add fish or open another bout after the end.
  boutRoutine_.Stop();
  if (audioSource) audioSource->Stop();
}

bool FishGameMg::AcceptsAnswers() const { return isStart && !HasEnded() && dp::GameMg::Instance().IsGameStart(); }

void FishGameMg::Refresh() {
  const int g = gameIndex++;
  fishType = ECountFishType(g % 2);
  // g counts from 0, so bouts 1 to 3 draw 3 to 7 fish and later ones 9 to 14; the upper bounds are
  // excluded.
  const IntRange school = g + 1 <= kTuning.firstBoutsSmall ? kTuning.smallSchool : kTuning.bigSchool;
  fishCount = Rnd().RangeExclusive(school.lo, school.hi);
  GameEvent("bout_start", fishCount);
  // Comes after fishCount is drawn and before any fish is sent, so the boxes start the bout from
  // 0.
  GameRefresh();
  boutRoutine_ = StartRoutine(BringSchool());
}

eng::Routine FishGameMg::BringSchool() {
  // Every arrival time is drawn before the first fish comes, then each fish keeps its time
  // to the frame however many arrive close together.
  std::vector<float> arrivals;
  float t = 0;
  // Adds up random gaps of at most a second: draws of 0.4 and 0.7 give arrivals at 0.4 and 1.1.
  for (int i = 0; i < fishCount; ++i) arrivals.push_back(t += Rnd().Value01());
  auto& time = eng::Engine::Get().time();
  const double start = time.time();
  for (float at : arrivals) {
    // Waiting against the common start keeps late frames from adding up; a fish already due comes
    // in without a wait.
    if (start + at > time.time()) co_await eng::WaitSeconds{float(start + at - time.time())};
    AddFish();
  }
  if (start + t + kTuning.acceptDelay > time.time())
    co_await eng::WaitSeconds{float(start + t + kTuning.acceptDelay - time.time())};
  isStart = true;
  GameEvent("accepting", SwimmingFish());
}

int FishGameMg::SwimmingFish() const {
  int n = 0;
  for (auto& f : mFishGoList)
    if (f && f->node()->activeSelf()) ++n;
  return n;
}

FishMg* FishGameMg::FreeFish() {
  // Reuses an inactive fish before making a new one, so the list grows no further than the largest
  // school needs.
  for (auto& f : mFishGoList)
    if (f && !f->node()->activeSelf()) return f.get();
  if (!gameBox) return nullptr;
  eng::Node* n = eng::Engine::Get().resources().Instantiate(fishBoxPrefab, gameBox.get());
  FishMg* fish = n ? n->GetComponent<FishMg>() : nullptr;
  if (fish) mFishGoList.push_back(fish);
  return fish;
}

void FishGameMg::AddFish() {
  if (FishMg* fish = FreeFish()) fish->Init(fishType);
}

void FishGameMg::OnGarde(bool isRed) {
  if (!AcceptsAnswers()) return;
  // Closed before anything else, so one bout can't be scored twice.
  isStart = false;
  OnGardeBase(isRed);
  GameEvent("bout_won", isRed ? "red" : "blue");
  if (GardeVal() >= kTuning.winBouts || GardeEnemyVal() >= kTuning.winBouts) {
    GameEnd();
    return;
  }
  // The school leaves towards the winner: down to red's box, up to blue's.
  const eng::Vec2 away{0, isRed ? -kTuning.removeDistance : kTuning.removeDistance};
  for (auto& f : mFishGoList)
    if (f && f->node()->activeSelf()) f->Remove(away);
  boutRoutine_ = StartRoutine(NextBout());
}

eng::Routine FishGameMg::NextBout() {
  co_await eng::WaitSeconds{kTuning.nextBoutDelay};
  // Only the school that was sent off goes back to the pool; the next one is not in yet.
  for (auto& f : mFishGoList)
    if (f && f->fishState == ECountFishState::Remove) f->SetIdle();
  Refresh();
}

}  // namespace CountFish
