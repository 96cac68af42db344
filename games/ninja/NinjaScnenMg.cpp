/*
 * Moves the course strip left under the running ninjas and keeps it supplied with segments. Each
 * update derives the number of passed segments from the strip's position, and from that the speed,
 * which segments to destroy and whether to append a new one. The ground follows the same position,
 * wrapped to one segment's width.
 */
#include "games/ninja/NinjaScnenMg.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "games/ninja/NinjaCourse.h"
#include "games/ninja/NinjaEscapeGameMg.h"
#include "games/ninja/NinjaEscapeTuning.h"

namespace NinjaEscapeGame {

float NinjaScnenMg::SpeedFor(int passed) const {
  // Before the first segment has gone by (passed is -1) the course runs at its first step.
  const int steps = std::max(0, passed) / std::max(1, speedChangeNum);
  // With 12 passed and 5 per step there are 2 steps: 460 * 1.25 * 1.25 = 718.75. From step 7 on
  // the cap of 2000 applies.
  return std::min(kTuning.maxSpeed, moveSpeed * std::pow(1 + speedChangeGain, float(steps)));
}

bool NinjaScnenMg::IsPlaying() const { return game && game->IsPlaying(); }

void NinjaScnenMg::PlayRun() {
  // Both ninjas may call this every frame; the check keeps the clip from restarting each time.
  if (audioSource && !audioSource->isPlaying()) audioSource->Play();
}

float NinjaScnenMg::StripX() const { return sceneRt ? sceneRt->localPosition().x : 0; }

void NinjaScnenMg::Start() {
  auto& random = eng::Engine::Get().random();
  for (auto& group : scenePrefabList)
    for (int i = 0; i < 3; ++i) std::swap(group[size_t(random.RangeExclusive(0, 3))], group[size_t(random.RangeExclusive(0, 3))]);
  // Pairs of group and place within the shuffled group: the opening uses all of group 0 and one
  // entry each of groups 1 and 2.
  const std::pair<int, int> order[] = {{0, 0}, {0, 1}, {1, 2}, {0, 2}, {0, 0}, {0, 1}, {2, 2}};
  for (auto [group, at] : order) AddScene(scenePrefabList[size_t(group)][size_t(at)]);
}

void NinjaScnenMg::AddScene(int templateIndex) {
  if (!sceneRt) return;
  const float x = kTuning.sceneWidth * float(addSceneNum + 1);
  addSceneList.emplace_back(NinjaCourse::Build(sceneRt.get(), templateIndex, x, this));
  ++addSceneNum;
}

void NinjaScnenMg::Update() {
  if (!IsPlaying() || !sceneRt) return;
  // After 2500 units this gives floor(2.22) - 1 = 1, so segment 0 is behind the ninjas and can go.
  passScnen = int(std::floor(std::abs(StripX()) / kTuning.sceneWidth)) - 1;
  cutMoveSpeed = SpeedFor(passScnen);
  // Destroyed segments keep their list entries, so an index still equals the segment's number.
  for (; removeSseneCount < int(addSceneList.size()) && removeSseneCount < passScnen; ++removeSseneCount)
    if (auto& scene = addSceneList[size_t(removeSseneCount)]) scene->Destroy();
  if (passScnen >= addSceneNum - 2)
    AddScene(eng::Engine::Get().random().RangeExclusive(0, NinjaCourse::kTemplateCount));
  eng::Vec2 p = sceneRt->localPosition();
  p.x -= cutMoveSpeed * eng::Engine::Get().time().deltaTime();
  sceneRt->SetLocalPosition(p);
  // The floors repeat every segment, so they follow the strip within one segment's width.
  if (groundRt) groundRt->SetLocalPosition({std::fmod(p.x, kTuning.sceneWidth), 0});
}

}  // namespace NinjaEscapeGame
