/*
 * Fills the field with three rows of treasures, then counts catches and scores until none is left.
 * AddStone picks each row's mix, AddRow scatters it, and MakeStone creates and counts the pieces.
 * OnGarde takes each catch brought home and ends the game once stoneBoxRt holds no more treasures.
 * InitData zeroes the counters, so it must run before AddStone.
 */
#include "games/miner/SuperMinersGameMg.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "games/miner/StoneMg.h"
#include "games/miner/SuperMinersTemplate.h"
#include "games/miner/SuperMinersTuning.h"
#include "util/GameEvent.h"
#include "util/ListUtils.h"
#include "util/Sides.h"

namespace SuperMinersGame {

void SuperMinersGameMg::InitData() {
  stoneNumAll = 0;
  beGetStoneNum = 0;
}

void SuperMinersGameMg::AddStone() {
  auto& rnd = eng::Engine::Get().random();
  const auto& t = kTuning;
  // Rows 1 and 2 are mirrored, so each makes 8 to 14 treasures; with the 4 of row 3 the field gets
  // 20 to 32.
  const int k1 = rnd.RangeInclusive(1, 2), n1 = rnd.RangeInclusive(3, 5);
  AddRow(EStoneType::stoneBig, k1, EStoneType::gold, n1, t.row1MinY, t.row1MaxY, true);
  const int k2 = rnd.RangeInclusive(1, 2), n2 = rnd.RangeInclusive(3, 5);
  AddRow(EStoneType::goldBig, k2, EStoneType::stone, n2, t.row2MinY, t.row2MaxY, true);
  AddRow(EStoneType::buff, 1, EStoneType::diamond, 3, t.row3MinY, t.row3MaxY, false);
  dp::GameEvent(kGameName, "field", stoneNumAll);
}

void SuperMinersGameMg::AddRow(EStoneType special, int k, EStoneType ordinary, int ordinaryCount, int minY, int maxY,
                               bool mirrored) {
  auto& rnd = eng::Engine::Get().random();
  const int n = k + ordinaryCount;
  const int w = kTuning.fieldWidth / n;
  std::vector<eng::Vec2> points;
  for (int j = 0; j < n; ++j) {
    // With a width of 1000 and n = 5, w is 200 and the centres run from -400 to 400.
    const int centre = w / 2 - kTuning.fieldWidth / 2 + j * w;
    const float x = rnd.RangeFloat(float(centre - kTuning.colJitter), float(centre + kTuning.colJitter));
    points.push_back({x, float(rnd.RangeInclusive(minY, maxY))});
  }
  // Shuffled so that the first k points, which take the special kind, fall in random columns.
  points = dp::ListUtils::RandomSortList(points);
  for (int i = 0; i < n; ++i) {
    const EStoneType type = i < k ? special : ordinary;
    MakeStone(type, points[size_t(i)]);
    if (mirrored) MakeStone(type, {points[size_t(i)].x, -points[size_t(i)].y});
  }
}

void SuperMinersGameMg::MakeStone(EStoneType type, eng::Vec2 at) {
  eng::Node* n = eng::Engine::Get().resources().Instantiate(StonePrefab(type), stoneBoxRt.get());
  if (!n) return;
  n->SetAnchoredPosition(at);
  ++stoneNumAll;
}

int SuperMinersGameMg::StonesInField() const {
  int count = 0;
  // A treasure being carried hangs under its claw, so it is not counted here.
  if (eng::Node* field = stoneBoxRt.get())
    for (const auto& child : field->children())
      if (!child->IsDestroying() && child->GetComponent<StoneMg>()) ++count;
  return count;
}

bool SuperMinersGameMg::IsEnd() const { return StonesInField() == 0; }

void SuperMinersGameMg::OnGarde(bool red, int score) {
  if (HasEnded()) return;
  ++beGetStoneNum;
  dp::GameEvent(kGameName, "scored", dp::Sides::Name(red), {{"points", score}});
  // A catch worth 0 still adds 1.
  SetScore((red ? GardeVal() : GardeEnemyVal()) + std::max(score, 1), red);
  if (eng::Node* badge = (red ? redBadge : blueBadge).get()) {
    // Stopping the old punch and resetting the scale keeps quick catches from adding up their
    // punches.
    eng::tween::Kill(badge, true);
    badge->SetLocalScale(1.f);
    eng::tween::PunchScale(badge, {kTuning.badgePunch, kTuning.badgePunch}, 0.35f, 6, 0.5f);
  }
  if (IsEnd()) GameEnd();
}

}  // namespace SuperMinersGame
