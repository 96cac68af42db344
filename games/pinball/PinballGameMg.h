#pragma once
#include <string>
#include <vector>

#include "core/GamePrefabBaseMg.h"
#include "engine/base/Color.h"
#include "engine/base/Vec2.h"
#include "games/pinball/PinballLayout.h"
#include "games/pinball/TurnRules.h"

namespace eng {
class AudioClip;
class AudioSource;
class Image;
class Node;
}  // namespace eng

namespace PinballGame {

class RowBoxMg;
class ShootMg;

inline constexpr const char* kGameName = "PinballGame";
inline constexpr const char* kRedLayer = "Pinball_red";
inline constexpr const char* kBlueLayer = "Pinball_blue";

/// Pinball as the host sees it: the field and its rows, the turns, the counts and the end.
/// Red shoots first; a turn passes when all of the side's balls have ended.
class PinballGameMg : public dp::GamePrefabBaseMg {
 public:
  /// The running game (none between games).
  static PinballGameMg* Instance();

  std::string ballPrefab, rowPrefab, numBoxPrefab, addBoxPrefab;
  eng::Ref<eng::Node> cellBoxRt;
  eng::Ref<eng::Image> bgImg;
  eng::Ref<eng::Node> redBoxRt, blueBoxRt;
  eng::Ref<eng::Node> rowsRt, ballsRt, effectsRt;  ///< containers at the field's origin
  eng::Ref<ShootMg> mShootMgRed, mShootMgBlue;
  const eng::AudioClip* audioClipHit = nullptr;
  const eng::AudioClip* audioClipRemove = nullptr;
  eng::Ref<eng::AudioSource> audioSource;

  std::vector<eng::Ref<RowBoxMg>> mRedRowBoxList, mBlueRowBoxList;
  std::vector<eng::Vec2> RowPointArr;
  TurnRules rules;
  eng::Color redColor = eng::Color::White(), blueColor = eng::Color::White();

  /// The next turn.
  void RefreshGame();
  /// A ball of that colour has ended, at its end wall ("wall") or by running out of time.
  void IsSwitchRole(bool red, const char* reason = "wall");
  /// A numbered box of that colour was destroyed.
  void IsRemoveNumBoxAll(bool red);
  /// An add box of that colour was struck: its balls go to the other colour's next turn.
  void AddExtraBalls(bool boxRed, int balls);
  void AddBall(bool isRed, eng::Vec2 point, eng::Vec2 path);
  void OnGarde(bool isRedWin);
  void PlaySound(bool isHit);
  /// A box's burst of fragments where it stood.
  void ShowBurst(eng::Vec2 fieldPoint, bool red);
  /// Play is on: started, not ended, and the host's play flag set.
  bool IsPlaying() const;
  /// Where a box stands in the field: its row's place plus its column.
  static eng::Vec2 FieldPoint(const eng::Node* box);
  /// The physics layer of a colour's balls and boxes.
  static int Layer(bool red);

 protected:
  void InitData() override;
  void InitView() override {}
  void GameStart() override;
  void GameEndCallback() override;
  void OnRemoveView() override;

 private:
  void InitGame();
  void InitRowPoint();
  void AddRowBox(const RowPlan& plan);
  RowBoxMg* MakeRow(const RowPlan& plan, bool red);
  void BeginTurn();
  void ReportLayout(bool red) const;
  bool started_ = false;
  PinballLayout layout_;
};

}  // namespace PinballGame
