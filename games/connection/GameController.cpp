/*
 * Drives a match from the first move to the final score. Taps, key presses and the computer's
 * delayed moves all end in OnItemClick, which marks the board and then either passes the turn or
 * closes the board and starts a pause. After the pause the game is scored, and either the match
 * ends or a fresh board opens. CanDown and CurrIsRed gate these paths. Initialize has to run
 * before StartGame, since it creates the board data and leaves moves locked.
 */
#include "games/connection/GameController.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Node.h"
#include "games/connection/ConnectionTemplate.h"
#include "games/connection/ConnectionTuning.h"
#include "games/connection/ToeItem.h"
#include "util/GameEvent.h"
#include "util/Sides.h"

namespace TicTacToeGame {
namespace {
constexpr int kCells = GameUtils::Width * GameUtils::Height;
}  // namespace

// Allocates a new vector instead of clearing the old one, so a holder of the previous pointer,
// such as the computer player, must be given the new one.
void GameController::NewBoard() { mapData = std::make_shared<std::vector<int>>(kCells, 0); }

void GameController::Initialize(bool blueIsAI, int aiLevel) {
  blueScore = redScore = 0;
  CanDown = false;
  downCount = 0;
  CurrIsRed = firstIsRed;
  NewBoard();
  for (int i = 0; i < int(items.size()); ++i)
    if (items[size_t(i)]) items[size_t(i)]->Initialize(i, [this](int index) { OnUIClick(index); });
  blueAI.reset();
  if (blueIsAI) {
    blueAI = std::make_unique<TicTacToeAI>(2, 1, aiLevel, 0);
    blueAI->SetData(mapData);
    blueAI->Reset(CurrIsBlue());
  }
  DrawWinLine({0, 0}, false);
  SetTag();
}

void GameController::StartGame() {
  CanDown = true;
  if (CurrIsBlue() && blueAI) StartRoutine(AIDown());
}

// While the computer plays blue, taps are dropped on its turn; with two people, any tap plays for
// the side whose turn it is.
void GameController::OnUIClick(int index) {
  if (CurrIsRed || !blueAI) OnItemClick(index);
}

void GameController::OnAIClick(int index) { OnItemClick(index); }

void GameController::OnItemClick(int index) {
  // The range test must come first, as it protects the board lookup after it. Taken cells and a
  // closed board are ignored without changing the turn.
  if (index < 0 || index >= kCells || (*mapData)[size_t(index)] != 0 || !CanDown) return;
  ++downCount;
  if (auto& item = items[size_t(index)]) item->SetData(CurrIsRed);
  (*mapData)[size_t(index)] = GameUtils::PlayerId(CurrIsRed);
  // Must run before the turn passes, because the clip is picked from CurrIsRed.
  PlaySoundRedOrBlue();

  Int2 line;
  // Checked before the full-board test, so a ninth move that completes a line counts as a win, not
  // a draw.
  if (GameUtils::IsWin(*mapData, GameUtils::PlayerId(CurrIsRed), line)) {
    eng::Log::Info(CurrIsRed ? "red wins the game" : "blue wins the game");
    dp::GameEvent(kGameName, "game_won", dp::Sides::Name(CurrIsRed));
    PlaySoundWin();
    DrawWinLine(line, true);
    // Closes the board during the pause; CurrIsRed stays on the winner, which the routine relies
    // on to score.
    CanDown = false;
    // The cast drops any fraction: a pause of 2.5 would last 2 seconds.
    StartRoutine(WaitSecoundsWin(true, int(kTuning.BetweenGames)));
  } else if (downCount == kCells) {
    eng::Log::Info("the game is a draw");
    dp::GameEvent(kGameName, "game_drawn", "");
    CanDown = false;
    StartRoutine(WaitSecoundsWin(false, int(kTuning.BetweenGames)));
  } else {
    CurrIsRed = !CurrIsRed;
    SetTag();
    if (CurrIsBlue() && blueAI) StartRoutine(AIDown());
  }
}

eng::Routine GameController::WaitSecoundsWin(bool isWin, int secounds) {
  co_await eng::WaitSeconds{float(secounds)};
  if (isWin) {
    if (CurrIsRed) OnRedScoreChanged(++redScore);
    else OnBlueScoreChanged(++blueScore);
  }
  // Returning here leaves CanDown false, so no move is accepted after the match ends.
  if (GameIsEnd()) {
    OnGameEnd();
    co_return;
  }
  downCount = 0;
  NewBoard();
  for (auto& item : items)
    if (item) item->ResetState();
  // After a win this hands the start to the loser. After a draw the ninth move was made by the
  // side that began, so the start alternates too.
  CurrIsRed = !CurrIsRed;
  DrawWinLine({0, 0}, false);
  SetTag();
  CanDown = true;
  if (blueAI) {
    blueAI->IsFirst = CurrIsBlue();
    blueAI->CurrStep = 0;
    blueAI->SetData(mapData);
    if (CurrIsBlue()) StartRoutine(AIDown());
  }
}

bool GameController::KeysAct(bool red) const { return CanDown && CurrIsRed == red && (red || !blueAI); }

std::vector<dp::CursorSpot> GameController::CursorSpots() const {
  std::vector<dp::CursorSpot> spots;
  // A missing item still gets a spot, flagged false, so that spot numbers keep matching cell
  // numbers.
  for (auto& item : items) spots.push_back({item ? item->node()->localPosition() : eng::Vec2{}, 0, bool(item)});
  return spots;
}

// A side's keys act on its turn while the board is open; its action key taps the cell under
// its cursor, so every rule and sound of a tap applies.
void GameController::Update() {
  cursors.Read(CursorSpots(), [this](bool red) { return KeysAct(red); },
               [this](int cell) { items[size_t(cell)]->Tap(); });
}

void GameController::LateUpdate() { cursors.Show(CursorSpots(), [this](bool red) { return KeysAct(red); }); }

eng::Routine GameController::AIDown() {
  co_await eng::WaitSeconds{eng::Engine::Get().random().RangeFloat(0.5f, 2.f)};
  // Checked again after the wait, since Initialize may have removed the computer player meanwhile.
  if (blueAI) OnAIClick(blueAI->Down());
}

void GameController::SetTag() {
  if (BlueTag) BlueTag->SetActive(CurrIsBlue() && !blueAI);
  if (RedTag) RedTag->SetActive(CurrIsRed);
}

void GameController::PlayClip(size_t i) {
  if (!audioSource || i >= audioClips.size() || !audioClips[i]) return;
  audioSource->PlayOneShot(audioClips[i]);
}

void GameController::PlaySoundRedOrBlue() { PlayClip(CurrIsRed ? 0 : 1); }
void GameController::PlaySoundWin() { PlayClip(2); }

eng::Vec2 GameController::CellCentre(int index) const {
  if (index < 0 || index >= int(items.size()) || !items[size_t(index)]) return {};
  return items[size_t(index)]->node()->position();
}

void GameController::DrawWinLine(Int2 twoIndex, bool needTween) {
  if (!lineRenderer) return;
  eng::LineRenderer* line = lineRenderer.get();
  // Stops an animation still running from an earlier call, which would otherwise go on moving the
  // end point set below.
  eng::tween::Kill(line);
  line->SetPositionCount(2);
  eng::Vec2 from = CellCentre(twoIndex.x), to = CellCentre(twoIndex.y);
  line->SetPosition(0, from);
  // With {0, 0} both ends sit on the first cell's centre, which collapses the line; this is how a
  // new game clears it.
  if (!needTween) {
    line->SetPosition(1, to);
    return;
  }
  // The end point starts on the first cell and, after 0.15 s, travels to the last one in 0.5 s.
  line->SetPosition(1, from);
  eng::tween::Vector(line, [line] { return line->GetPosition(1); }, [line](eng::Vec2 p) { line->SetPosition(1, p); },
                     to, 0.5f)
      ->SetDelay(0.15f);
}

// Equality is enough because scores rise by one and are tested after every game.
bool GameController::GameIsEnd() const { return redScore == WinScore || blueScore == WinScore; }

}  // namespace TicTacToeGame
