#pragma once
#include <memory>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/base/Vec2.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "games/connection/GameUtils.h"
#include "games/connection/TicTacToeAI.h"
#include "util/KeyCursor.h"

namespace eng {
class AudioSource;
struct AudioClip;
class LineRenderer;
}  // namespace eng

namespace TicTacToeGame {

class ToeItem;

/// Owns the board, the turns, the games won and the pauses between games.
class GameController : public eng::Component {
 public:
  std::vector<eng::Ref<ToeItem>> items;
  bool firstIsRed = false;
  eng::Ref<eng::Node> BlueTag;
  eng::Ref<eng::Node> RedTag;
  int WinScore = 3;
  eng::Ref<eng::LineRenderer> lineRenderer;
  std::vector<const eng::AudioClip*> audioClips;  ///< red places, blue places, a game is won
  eng::Ref<eng::AudioSource> audioSource;
  /// Each side's key cursor over the cells (the side's keys at one keyboard).
  dp::SideCursors cursors;

  bool CurrIsRed = false;
  bool CurrIsBlue() const { return !CurrIsRed; }
  std::shared_ptr<std::vector<int>> mapData;
  int downCount = 0;
  bool CanDown = false;
  std::unique_ptr<TicTacToeAI> blueAI;
  int blueScore = 0, redScore = 0;

  eng::Signal<int> OnBlueScoreChanged;
  eng::Signal<int> OnRedScoreChanged;
  eng::Signal<> OnGameEnd;

  void Initialize(bool blueIsAI, int aiLevel);
  void StartGame();
  void OnUIClick(int index);
  void OnAIClick(int index);
  void OnItemClick(int index);
  void SetTag();
  void PlaySoundRedOrBlue();
  void PlaySoundWin();
  void DrawWinLine(Int2 twoIndex, bool needTween);
  bool GameIsEnd() const;

  void Update() override;
  void LateUpdate() override;

 private:
  eng::Routine WaitSecoundsWin(bool isWin, int secounds = 1);
  eng::Routine AIDown();
  void NewBoard();
  std::vector<dp::CursorSpot> CursorSpots() const;
  bool KeysAct(bool red) const;
  void PlayClip(size_t i);
  eng::Vec2 CellCentre(int index) const;
};

}  // namespace TicTacToeGame
