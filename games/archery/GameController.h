#pragma once
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

namespace ArcheryGame {

class Shooter;
class ShootTarget;

/// The maps, the scores and the ends: a map ends when its targets are all down or when both
/// sides have spent their arrows, and a second later the next one is laid out, or the game
/// ends once a side has 60 points.
class GameController : public eng::Component {
 public:
  eng::Ref<ShootTarget> shootTarget;
  eng::Ref<Shooter> redShooter, blueShooter;
  bool redArrowExhaust = false, blueArrowExhaust = false;
  int blueScore = 0, redScore = 0;
  bool OnEndTime = false;  ///< the end of this map is already scheduled
  int MapIndex = 0;        ///< maps laid out so far

  eng::Signal<int> OnRedScoreChanged, OnBlueScoreChanged;
  eng::Signal<> OnGameEnd;

  void Initialize(bool blueIsAI, int aiLevel);
  /// Shows the first map on a still wheel, before play starts.
  void ShowFirstMap();
  void StartGame() { NextLevelGame(); }
  /// Ends the game when a side has won; otherwise lays out and starts the next map.
  void NextLevelGame();
  void OnShootABody(bool isRed);
  void OnArrowExhaust(bool isRed);
  void OnCurrMapEnd();
  /// The game has ended: nothing aims, turns or waits any more.
  void Stop();

 private:
  void ScheduleNextMap();
  void CancelNextMap();
  bool firstMapShown = false;
  bool stopped = false;
};

}  // namespace ArcheryGame
