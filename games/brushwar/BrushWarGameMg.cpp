/*
 * Runs a match: it lays out the counting grid, ticks the clock, scores the cells each brush covers
 * and keeps the power-ups coming. The brushes call in through UpdatePaintList and TakeProp.
 * Power-ups go round in a loop: a random wait, placing, taking, a short delay, removal, and the
 * next wait. mPaintPropMg marks the field as occupied through that loop, so there is one at a
 * time.
 */
#include "games/brushwar/BrushWarGameMg.h"

#include <cmath>
#include <string>

#include "core/GameMg.h"
#include "core/RunningGame.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "games/brushwar/BrushMg.h"
#include "games/brushwar/BrushWarTemplate.h"
#include "games/brushwar/BrushWarTuning.h"
#include "games/brushwar/PaintPropMg.h"
#include "util/GameEvent.h"
#include "util/Sides.h"

namespace BrushWarGame {

BrushWarGameMg* BrushWarGameMg::Instance() { return dp::RunningGame<BrushWarGameMg>(); }

void BrushWarGameMg::InitData() {
  GameTime = kTuning.GameTime;
  initPaintV2();
  onProp();
}

void BrushWarGameMg::InitView() {
  // Stopping the old routine first keeps two clocks from taking seconds off the same GameTime.
  countdown_.Stop();
  countdown_ = StartRoutine(Countdown());
}

void BrushWarGameMg::GameEndCallback() {
  countdown_.Stop();
  // RemoveLater is not held by a handle and may still finish after this and begin another wait;
  // the HasEnded check in CreateProp then keeps a new power-up from appearing.
  propLater_.Stop();
  StopSound();
}

void BrushWarGameMg::initPaintV2() {
  paintList.clear();
  if (!GameRt) return;
  const auto& t = kTuning;
  // Only whole cells count: a width of 1000 with cells of 90 would give 11 columns and leave 10
  // units over.
  const int cols = int(std::floor(GameRt->size().x / t.CellSize));
  const int rows = int(std::floor(GameRt->size().y / t.CellSize));
  for (int i = 0; i < cols; ++i)
    for (int j = 0; j < rows; ++j)
      paintList.push_back({{t.CellSize * float(i) + t.CellOffsetX, t.CellSize * float(j) + t.CellOffsetY}});
}

int BrushWarGameMg::Cells(EPaintType type) const {
  int n = 0;
  for (const TPaint& cell : paintList) n += cell.Type == type ? 1 : 0;
  return n;
}

void BrushWarGameMg::UpdatePaintList(eng::Vec2 p, EPaintType type) {
  if (HasEnded() || !dp::GameMg::Instance().IsGameStart()) return;
  // At most one cell changes per call, the first in list order (column by column) closer than
  // CellSize, not the nearest. With cells 100 apart, a point on their row 70 from one column and
  // 30 from the next colours the earlier one. A cell can change hands, so a score can also fall.
  for (TPaint& cell : paintList) {
    if ((cell.v2 - p).Length() >= kTuning.CellSize) continue;
    cell.Type = type;
    break;
  }
  OnGarde();
}

void BrushWarGameMg::OnGarde() {
  SetRedScore(Cells(EPaintType::red));
  SetEnemyScore(Cells(EPaintType::blue));
}

void BrushWarGameMg::ShowTime() {
  const std::string shown = std::to_string(std::max(0, GameTime));
  for (auto& t : TimeTxt)
    if (t) t->SetText(shown);
}

eng::Routine BrushWarGameMg::Countdown() {
  ShowTime();
  while (GameTime > 0) {
    co_await eng::WaitSeconds{1};
    // Seconds that pass while play is not running are waited out but not taken off the clock.
    if (!dp::GameMg::Instance().IsGameStart()) continue;
    GameTime -= 1;
    ShowTime();
  }
  GameEnd();
}

void BrushWarGameMg::onProp() {
  propLater_.Stop();
  propLater_ = StartRoutine(PropLater());
}

eng::Routine BrushWarGameMg::PropLater() {
  auto& rnd = eng::Engine::Get().random();
  co_await eng::WaitSeconds{kTuning.PropWait + rnd.RangeFloat(0, 1)};
  if (mPaintPropMg) co_return;
  const float v = rnd.RangeFloat(0, 1);
  // Roughly a third each: 0.2 gives Paint, 0.5 gives Speed and 0.8 gives Scale.
  CreateProp(v < 0.33f ? EPaintPropType::Paint : v < 0.66f ? EPaintPropType::Speed : EPaintPropType::Scale);
}

void BrushWarGameMg::CreateProp(EPaintPropType type) {
  if (mPaintPropMg || !GameRt || !propTemplate || HasEnded()) return;
  PaintPropMg* prop = propTemplate(GameRt.get());
  if (!prop) return;
  auto& rnd = eng::Engine::Get().random();
  // The margin keeps the power-up's position away from the canvas edges.
  const float m = kTuning.PropMargin;
  const eng::Vec2 size = GameRt->size();
  prop->Init(type, {rnd.RangeFloat(m, size.x - m), rnd.RangeFloat(m, size.y - m)});
  mPaintPropMg = prop;
  dp::GameEvent(kGameName, "prop_placed", PropStateName(type));
}

void BrushWarGameMg::TakeProp(BrushMg& brush, PaintPropMg& prop) {
  PlaySound(prop.Type);
  prop.Take();
  brush.OnProp(prop.Type);
  dp::GameEvent(kGameName, "prop_taken", dp::Sides::Name(brush.IsRed), {{"type", PropStateName(prop.Type)}});
  StartRoutine(RemoveLater(&prop));
}

eng::Routine BrushWarGameMg::RemoveLater(eng::Ref<PaintPropMg> prop) {
  co_await eng::WaitSeconds{kTuning.TakenTime};
  // The reference is checked after the wait, since the node may be gone by then. RemoveProp runs
  // in either case, so the loop of power-ups does not stall.
  if (prop) prop->node()->Destroy();
  RemoveProp();
}

void BrushWarGameMg::RemoveProp() {
  // Without this PropLater would find the field occupied and give up, and no further power-up
  // would come.
  mPaintPropMg = nullptr;
  onProp();
}

void BrushWarGameMg::PlaySound(EPaintPropType type) {
  if (!audioSource) return;
  // A new clip replaces the one still sounding rather than playing over it.
  audioSource->Stop();
  if (const eng::AudioClip* clip = audioClips[size_t(type)]) audioSource->PlayOneShot(clip);
}

void BrushWarGameMg::StopSound() {
  if (audioSource) audioSource->Stop();
}

}  // namespace BrushWarGame
