/*
 * Runs a round from the first gate to the score. RefreshGame resets the phase, the pools and the
 * dragons, then AddBuff queues one delayed routine per gate pair, which puts the pair on both
 * roads and leaves a copy for the computer. Red's dragon calls StartFight at the meeting point,
 * and the Fight routine drains both until one has nothing left. The winner's roar then leads to
 * OnGarde, which scores and ends the game.
 */
#include "games/roadwar/RoadWarGameMg.h"

#include "core/GameMg.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "games/roadwar/BuffMg.h"
#include "games/roadwar/LongBoxMg.h"
#include "games/roadwar/RoadWarTemplate.h"
#include "util/GameEvent.h"
#include "util/Sides.h"

namespace RoadWarGame {

// Each pool is built from its strip and buffPrefab, so these have to be set before this runs.
void RoadWarGameMg::InitData() {
  redBuffs_ = dp::ObjectPool<BuffMg>(redBoxRt.get(), buffPrefab);
  blueBuffs_ = dp::ObjectPool<BuffMg>(blueBoxRt.get(), buffPrefab);
}

void RoadWarGameMg::RefreshGame() {
  RoadGameType = ERoadGameType::eat;
  BuffDataArr.reset();
  redBuffs_.GiveAll();
  blueBuffs_.GiveAll();
  if (mLongMgRed) mLongMgRed->Init();
  PlaySoundBgm();
  if (mLongMgBlue) mLongMgBlue->Init();
  AddBuff();
}

void RoadWarGameMg::AddBuff() {
  for (int i = 0; i < int(kTuning.buffList.size()); ++i)
    StartRoutine(delayAddBuff(float(i * kTuning.addBuffTime) + kTuning.firstBuffTime, i));
}

eng::Routine RoadWarGameMg::delayAddBuff(float time, int index) {
  co_await eng::WaitSeconds{time};
  // Each gate is drawn once and shared by both roads: GetBuffData can be random, so a call per
  // road could give the sides different gates.
  const IBuffClass left = GetBuffData(index, true);
  const IBuffClass right = GetBuffData(index, false);
  BuffDataArr = BuffPair{left, right};
  MakeBuff(true, index, true, left);
  MakeBuff(true, index, false, right);
  MakeBuff(false, index, true, left);
  MakeBuff(false, index, false, right);
  dp::GameEvent(kGameName, "gates", index, {{"left", left.Label()}, {"right", right.Label()}});
}

void RoadWarGameMg::MakeBuff(bool red, int index, bool isLeft, IBuffClass data) {
  BuffMg* b = (red ? redBuffs_ : blueBuffs_).Take();
  if (!b) return;
  b->game = this;
  b->InitBuff(index, isLeft, red, data);
}

void RoadWarGameMg::ReturnBuff(BuffMg* buff) {
  if (buff) (buff->IsRed ? redBuffs_ : blueBuffs_).Give(buff);
}

// Works on a copy, so the table keeps its counts. With a spread of 3, for example, a +10 gate
// plays as anything from +7 to +13, while gates of the other kinds keep the table's count.
IBuffClass RoadWarGameMg::GetBuffData(int index, bool isLeft) {
  IBuffClass b = kTuning.buffList[size_t(index)][isLeft ? 0 : 1];
  const bool spreads = b.buffType == EbuffType::add || b.buffType == EbuffType::lose;
  if (index >= kTuning.spreadFromPair && spreads)
    b.count += eng::Engine::Get().random().RangeInclusive(-kTuning.spread, kTuning.spread);
  return b;
}

// The run clip is asked for on each update and starts again only once it has ended, which makes
// the footfalls repeat.
void RoadWarGameMg::Update() {
  if (dp::GameMg::Instance().IsGameStart() && RoadGameType == ERoadGameType::eat) PlaySoundRun();
}

void RoadWarGameMg::StartFight() {
  if (RoadGameType == ERoadGameType::fight || RoadGameType == ERoadGameType::end) return;
  RoadGameType = ERoadGameType::fight;
  if (audioSourceRun) audioSourceRun->Stop();
  if (mLongMgRed) mLongMgRed->SetLongState(ELongState::Attack);
  if (mLongMgBlue) mLongMgBlue->SetLongState(ELongState::Attack);
  if (clashGo) {
    clashGo->SetActive(true);
    clashGo->SetLocalScale(0.8f);
    eng::tween::Scale(clashGo.get(), 1.15f, 0.15f)->SetLoops(-1, eng::LoopType::Yoyo);
  }
  StartRoutine(Fight());
}

// Each dragon steps in turn, red first: the one that needs fewer steps to run out dies, and
// red dies on a tie (or when both start with nothing).
eng::Routine RoadWarGameMg::Fight() {
  float due = 0;
  while (RoadGameType == ERoadGameType::fight) {
    for (LongBoxMg* side : {mLongMgRed.get(), mLongMgBlue.get()}) {
      if (!side) co_return;
      // Checked before the first step too, so a dragon that arrives with no power loses at once.
      if (side->FightNum() <= 0) {
        RoadGameType = ERoadGameType::end;
        side->Lose();
        if (clashGo) clashGo->SetActive(false);
        (side == mLongMgRed.get() ? mLongMgBlue : mLongMgRed)->Win();
        co_return;
      }
    }
    co_await eng::NextFrame();
    due += eng::Engine::Get().time().deltaTime();
    // Steps are counted in whole rounds of both dragons, so each round still goes red first.
    for (; due >= kTuning.fightStepTime && RoadGameType == ERoadGameType::fight; due -= kTuning.fightStepTime) {
      // When red runs out, blue's step is skipped, which is how a tie goes against red. With a
      // step time of 0.1 and 0.25 due, two rounds run and 0.05 carries over.
      if (!mLongMgRed->FightStep() || !mLongMgBlue->FightStep()) break;
    }
    // A full step is still due only when a dragon has just run out; the check at the top then ends
    // the fight.
    if (due >= kTuning.fightStepTime) due = 0;
  }
}

void RoadWarGameMg::OnGarde(bool isRedWin) {
  StopSoundBgm();
  OnGardeBase(isRedWin);
  GameEnd();
}

void RoadWarGameMg::GameEndCallback() {
  StopSoundBgm();
  if (audioSourceRun) audioSourceRun->Stop();
}

const eng::AudioClip* RoadWarGameMg::GetSoundClip(ERoadSoundName name) const {
  const size_t i = size_t(name);
  return i < audioClipList.size() ? audioClipList[i] : nullptr;
}

void RoadWarGameMg::PlaySoundBgm() {
  if (audioSourceBgm && !audioSourceBgm->isPlaying()) audioSourceBgm->Play();
}

void RoadWarGameMg::StopSoundBgm() {
  if (audioSourceBgm) audioSourceBgm->Stop();
}

void RoadWarGameMg::PlaySoundRun() {
  if (audioSourceRun && !audioSourceRun->isPlaying()) audioSourceRun->Play();
}

}  // namespace RoadWarGame
