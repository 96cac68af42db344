/*
 * Runs the bouts of the maze race: it puts up a maze, places both penguins in it, awards the bout
 * to the first one home and then either ends the game or puts up the next maze. GameIndex selects
 * the maze, the start positions and the waypoints together, so it has to change before any of them
 * is read for the new bout. boutOver_ blocks further results between a win and the next GameStart.
 */
#include "games/maze/MazeGameMg.h"

#include <string_view>

#include "core/GameBoxMg.h"
#include "core/GameMg.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Node.h"
#include "games/maze/MazeTuning.h"
#include "games/maze/PenguinBoxMg.h"
#include "util/GameEvent.h"
#include "util/Sides.h"

namespace MazeGame {

eng::Ref<MazeGameMg> MazeGameMg::Instance;

void MazeGameMg::InitData() {
  Instance = this;
  GameIndex = 0;
  // Neither penguin can block the other in a corridor, and both start side by side.
  auto& physics = eng::Engine::Get().physics();
  const int layer = physics.Layer(kPenguinLayer);
  physics.SetLayersCollide(layer, layer, false);
}

// Undoes InitData. The collision setting lives in the engine's physics, which outlasts this game,
// so it has to be switched back.
void MazeGameMg::OnRemoveView() {
  // A game that replaced this one while it was being removed keeps the table it set up.
  if (Instance.get() != this) return;
  Instance.Reset();
  auto& physics = eng::Engine::Get().physics();
  const int layer = physics.Layer(kPenguinLayer);
  physics.SetLayersCollide(layer, layer, true);
}

void MazeGameMg::InitView() { AddScene(); }

// The flag stays set while the next maze is being put up and is cleared only here, so a late
// contact cannot score twice.
void MazeGameMg::GameStart() { boutOver_ = false; }

void MazeGameMg::AddScene() {
  // The cast turns a negative index into a huge one, so this single test covers both ends.
  if (!sceneBoxGo || size_t(GameIndex) >= mazePrefabs.size()) return;
  sceneGo = eng::Engine::Get().resources().Instantiate(mazePrefabs[size_t(GameIndex)], sceneBoxGo.get());
  if (sceneGo) {
    sceneGo->SetLocalScale(1);
    sceneGo->SetLocalPosition({});
  }
  InitPenguin();
}

void MazeGameMg::InitPenguin() {
  const auto& starts = kTuning.startPositions[size_t(GameIndex)];
  for (PenguinBoxMg* p : {mPenguinRed.get(), mPenguinBlue.get()}) {
    if (!p) continue;
    // GameEndOne switched the penguins off, so they are switched on again before they are placed.
    p->node()->SetActive(true);
    p->PlaceAt(starts[p->isRed ? 0 : 1]);
    p->Refresh();
  }
}

void MazeGameMg::GameEndOne(bool isRedWin) {
  // Both penguins can reach the destination in the same step; the bout is the first one's.
  if (boutOver_ || HasEnded() || !dp::GameMg::Instance().IsGameStart()) return;
  boutOver_ = true;
  // Moves on before the next maze is built, and wraps: with three mazes, 2 is followed by 0.
  GameIndex = (GameIndex + 1) % int(mazePrefabs.size());
  for (PenguinBoxMg* p : {mPenguinRed.get(), mPenguinBlue.get()})
    if (p) p->node()->SetActive(false);
  dp::GameEvent("MazeGame", "bout_won", dp::Sides::Name(isRedWin));
  OnGarde(isRedWin);
  // Tested after OnGarde so that the bout just won counts; two wins on either side end the game.
  if (GardeVal() > 1 || GardeEnemyVal() > 1) {
    GameEnd();
    return;
  }
  // Has to come before RefreshGame, where AddScene overwrites sceneGo with the new maze.
  if (sceneGo) sceneGo->Destroy();
  RefreshGame();
}

void MazeGameMg::OnGarde(bool isRedWin) { OnGardeBase(isRedWin); }

void MazeGameMg::RefreshGame() {
  AddScene();
  if (auto* host = dp::GameBoxMg::Instance()) host->RefreshGame();
}

const std::vector<eng::Vec2>& MazeGameMg::Points() const {
  switch (GameIndex) {
    case 1: return aiScene2PointList;
    case 2: return aiScene3PointList;
    default: return aiScene1PointList;
  }
}

// Indexes are clamped: in a list of 8 points, -1 gives the first and 9 the last. An empty list
// gives the origin.
eng::Vec2 MazeGameMg::GetAiTraget(int index) const {
  const auto& points = Points();
  if (points.empty()) return {};
  if (index < 0) index = 0;
  return points[std::min(size_t(index), points.size() - 1)];
}

const eng::AudioClip* MazeGameMg::GetClip(EMazeSoundType type) const {
  // Clips are registered by path; the last part of the path is the clip's own name.
  const std::string tail = std::string("/") + SoundName(type);
  // The leading slash makes the whole last part match, so looking for "x" finds "a/x" but not
  // "a/bx".
  for (const eng::AudioClip* clip : audioClipList)
    if (clip && std::string_view(clip->name).ends_with(tail)) return clip;
  return nullptr;
}

// AddScene puts the maze at the box's origin with scale 1, so the box's local coordinates are the
// maze's units.
eng::Vec2 MazeGameMg::MazePointOf(const eng::Node* n) const {
  return sceneBoxGo ? sceneBoxGo->InverseTransformPoint(n->position()) : n->localPosition();
}

void MazeGameMg::Update() {
  // Starts the rolling sound again whenever the source has fallen silent, which keeps it going
  // while the game is on.
  if (!dp::GameMg::Instance().IsGameStart() || !audioSource || audioSource->isPlaying()) return;
  if (const eng::AudioClip* roll = GetClip(EMazeSoundType::maze_sound_roll)) audioSource->PlayOneShot(roll);
}

}  // namespace MazeGame
