#pragma once
#include <cstdint>

#include "context/PureSingleton.h"
#include "engine/base/Signal.h"

namespace dp {

enum class EPKType : int32_t { AI = 0, User = 1 };
enum class EGameMode : int32_t { easy = 0, normal = 1, hard = 2 };
enum class EPkRole : int32_t { RED = 0, BLUE = 1 };

/// How the current game is played: opponent kind, difficulty, tournament, running.
class GameMg : public PureSingleton<GameMg> {
 public:
  /// The start notification: every live minigame's GameStart is subscribed here.
  eng::Signal<> GameStartAfter;
  bool IsMatchMode = false;
  EPKType PkType = EPKType::AI;
  EGameMode GameMode = EGameMode::normal;

  bool IsGameStart() const { return isGameStart; }
  /// The one switch of play. Writing true reports "play_start" and notifies the subscribers
  /// (in subscription order) before returning; writing false notifies nobody and reports
  /// "play_stop" when play was on. The base, the host and hand-made minigames all stop play
  /// here, so the trace shows each stop once.
  void SetIsGameStart(bool value);
  /// The difficulty as a table index (easy 0, normal 1, hard 2).
  int ModeIndex() const { return static_cast<int>(GameMode); }
  bool VsAI() const { return PkType == EPKType::AI; }

 private:
  bool isGameStart = false;
};

}  // namespace dp
