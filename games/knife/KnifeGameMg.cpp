/*
 * Carries a game through its stages and holds what both sides share: the stage number, the stake,
 * the scoring and the effects. RefreshGame readies both clips and then the stake; each clip calls
 * GameOneEnd after its last knife has landed, and the second call either ends the game or starts
 * the next stage. Hits arrive through OnGarde while the game runs.
 */
#include "games/knife/KnifeGameMg.h"

#include <algorithm>

#include "core/GameMg.h"
#include "core/RunningGame.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "games/knife/BulletClipMg.h"
#include "games/knife/KnifeHitAniMg.h"
#include "games/knife/KnifeMg.h"
#include "games/knife/KnifeTuning.h"
#include "games/knife/StakeBoxMg.h"
#include "util/GameEvent.h"

namespace KnifeGame {
namespace {
int PresetCount(int stage) {
  const auto& table = kTuning.PresetKnives;
  // Stages past the table reuse its last row: with three rows, stage 5 reads row 2.
  const CountRange r = table[size_t(std::clamp(stage, 0, int(table.size()) - 1))];
  return eng::Engine::Get().random().RangeInclusive(r.min, r.max);
}
}  // namespace


KnifeGameMg* KnifeGameMg::Instance() { return dp::RunningGame<KnifeGameMg>(); }

void KnifeGameMg::InitData() {
  GameIndex = 0;
}

bool KnifeGameMg::Playing() const { return IsGameStart && !HasEnded() && dp::GameMg::Instance().IsGameStart(); }

void KnifeGameMg::RefreshGame() {
  isRedOrBlueEnd = false;
  if (mBulletClipMgRed) mBulletClipMgRed->Init();
  if (mBulletClipMgBlue) mBulletClipMgBlue->Init();
  const int presets = PresetCount(GameIndex);
  dp::GameEvent("KnifeGame", "stage", GameIndex, {{"presets", presets}});
  if (mStakeBoxMg) mStakeBoxMg->Init(presets, GameIndex != 0);
}

// The first clip to finish only sets the flag; the second moves the game on. WinScore is tested at
// this point, so both sides have used up their knives before the scores are compared.
void KnifeGameMg::GameOneEnd() {
  if (HasEnded()) return;
  if (!isRedOrBlueEnd) {
    isRedOrBlueEnd = true;
    return;
  }
  ++GameIndex;
  if (GardeVal() >= kTuning.WinScore || GardeEnemyVal() >= kTuning.WinScore) GameEnd();
  else RefreshGame();
}

KnifeMg* KnifeGameMg::AddKnife(bool red) {
  eng::Node* n = eng::Engine::Get().resources().Instantiate(knifePrefab, gameBoxRt.get());
  auto* knife = n ? n->GetComponent<KnifeMg>() : nullptr;
  // On null the clip is left without a ready knife, and its OnShoot then does nothing.
  if (!knife) return nullptr;
  knife->audioSource = audioSource;
  knife->audioClipList = audioClipList;
  knife->Init(red);
  return knife;
}

void KnifeGameMg::OnGarde(bool isRedWin) {
  // Knives fly only while play runs; one still flying as the game ends scores nothing.
  if (HasEnded() || !dp::GameMg::Instance().IsGameStart()) return;
  OnGardeBase(isRedWin);
  if (eng::Node* badge = (isRedWin ? redBadge : blueBadge).get()) {
    // Ending the running punch and resetting the scale keeps quick hits in a row from building on
    // a badge that is still stretched.
    eng::tween::Kill(badge, true);
    badge->SetLocalScale(1.f);
    eng::tween::PunchScale(badge, {kTuning.BadgePunch, kTuning.BadgePunch}, 0.35f, 6, 0.5f);
  }
}

eng::Node* KnifeGameMg::MakeEffect(const std::string& prefab, eng::Vec2 worldPoint, bool turned) {
  eng::Node* n = eng::Engine::Get().resources().Instantiate(prefab, gameBoxRt.get());
  if (!n) return nullptr;
  n->SetPosition(worldPoint);
  n->SetLocalRotation(turned ? 180 : 0);
  return n;
}

void KnifeGameMg::PlayHitAni(eng::Vec2 worldPoint, bool red) {
  eng::Node* n = MakeEffect(hitAniPrefab, worldPoint, !red);
  if (auto* effect = n ? n->GetComponent<KnifeHitAniMg>() : nullptr) effect->Play(red ? "hitAni" : "hitAniBlue");
}

void KnifeGameMg::PlayFailAni(eng::Vec2 worldPoint, bool red) {
  // The miss effect is turned for red, the reverse of the hit effect, which is turned for blue.
  eng::Node* n = MakeEffect(failAniPrefab, worldPoint, red);
  if (auto* effect = n ? n->GetComponent<KnifeHitAniMg>() : nullptr) effect->Play("failAni");
}

}  // namespace KnifeGame
