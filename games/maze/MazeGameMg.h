#pragma once
#include <string>
#include <vector>

#include "core/GamePrefabBaseMg.h"
#include "engine/base/Vec2.h"
#include "games/maze/MazeTypes.h"

namespace eng {
class AudioSource;
struct AudioClip;
}  // namespace eng

namespace MazeGame {

class PenguinBoxMg;

/// The physics layer of both penguins, which pass through each other.
inline constexpr const char* kPenguinLayer = "MazePenguin";

/// The maze race as the host sees it: both penguins race through maze 0, then 1, then 2; the
/// first to touch the destination wins the bout, and two bouts win the game. It owns the
/// maze on screen, the start positions, the computer's waypoints and the rolling background.
class MazeGameMg : public dp::GamePrefabBaseMg {
 public:
  static eng::Ref<MazeGameMg> Instance;

  eng::Ref<eng::Node> sceneBoxGo;  ///< parent of the maze
  eng::Ref<eng::AudioSource> audioSource;
  std::vector<const eng::AudioClip*> audioClipList;
  std::vector<std::string> mazePrefabs;  ///< the three maze templates, in order
  eng::Ref<PenguinBoxMg> mPenguinRed, mPenguinBlue;
  eng::Ref<eng::Node> sceneGo;  ///< the maze on screen
  int GameIndex = 0;
  std::vector<eng::Vec2> aiScene1PointList, aiScene2PointList, aiScene3PointList;

  /// A penguin touched the destination: the bout goes to its side, once.
  void GameEndOne(bool isRedWin);
  /// Waypoint `index` of the current maze, or its last one for a larger index.
  eng::Vec2 GetAiTraget(int index) const;
  int AiPointCount() const { return int(Points().size()); }
  const eng::AudioClip* GetClip(EMazeSoundType type) const;
  /// Where a node is, in the maze's units.
  eng::Vec2 MazePointOf(const eng::Node* n) const;
  bool BoutOver() const { return boutOver_; }

  void Update() override;

 protected:
  void InitData() override;
  void InitView() override;
  void GameStart() override;
  void GameEndCallback() override {}
  void OnRemoveView() override;

 private:
  void AddScene();
  void InitPenguin();
  void OnGarde(bool isRedWin);
  void RefreshGame();
  const std::vector<eng::Vec2>& Points() const;

  bool boutOver_ = false;  ///< from a destination contact until the next bout starts
};

}  // namespace MazeGame
