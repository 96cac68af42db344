#pragma once
// A music rhythm game played in this process through the host, on the headless clock, with
// tiles placed by hand where a test needs them and fingers on the roads' buttons.
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "games/music/MusicGameMg.h"
#include "games/music/MusicRoadBoxMg.h"
#include "games/music/MusicSliderMg.h"
#include "tests/fixtures/InProcessGame.h"

namespace MusicGame::testing_support {

class Table : public ::testing_support::InProcessGame {
 public:
  /// difficulty: easy 0, normal 1, hard 2.
  explicit Table(bool vsHuman, int difficulty = 1, float frameSeconds = kFrame)
      : InProcessGame("MusicGame", vsHuman, difficulty, frameSeconds) {}

  MusicGameMg* Mg() { return MusicGameMg::Instance(); }
  /// Play has started and the spawner is stopped, so only placed tiles fall.
  bool Quiet() {
    if (!UntilPlay()) return false;
    Mg()->StopSpawner();
    return true;
  }
  MusicRoadBoxMg& Road(bool red, int i) {
    return *(red ? Mg()->mMusiceRoadMgListRed : Mg()->mMusiceRoadMgListBlue)[size_t(i)];
  }
  /// Adds a tile to the road and moves it to y at once; null when the road took none.
  MusicSliderMg* Place(MusicRoadBoxMg& road, EMusicSliderType type, float y, int height = 300) {
    const size_t before = ShownTiles(road);
    road.AddSliderGo(type, height);
    if (ShownTiles(road) == before) return nullptr;
    MusicSliderMg* tile = nullptr;
    for (auto& t : road.mSliderList)
      if (t->IsShown() && t->GetPointStartY() == 900) tile = t.get();
    if (tile) tile->sliderRt->SetAnchoredPosition({0, y});
    return tile;
  }
  static size_t ShownTiles(MusicRoadBoxMg& road) {
    size_t n = 0;
    for (auto& t : road.mSliderList) n += t->IsShown() ? 1 : 0;
    return n;
  }
  eng::Vec2 ButtonPoint(MusicRoadBoxMg& road) {
    eng::Node* n = road.btnPlay->node();
    return n->TransformPoint(n->rectMin() + n->size() * 0.5f);
  }
  /// A finger goes down on the road's button; the press is judged in this frame.
  int Down(MusicRoadBoxMg& road) {
    const int finger = NewFinger();
    engine.input().QueueTouch(finger, eng::TouchPhase::Began, ButtonPoint(road));
    Frame();
    return finger;
  }
  void Up(MusicRoadBoxMg& road, int finger) {
    engine.input().QueueTouch(finger, eng::TouchPhase::Ended, ButtonPoint(road));
    Frame();
  }
  /// Runs until the tile's judged end is below y.
  bool UntilEndBelow(MusicSliderMg& tile, float y) {
    return RunUntil([&] { return tile.GetPointY() < y; }, 5);
  }
  int Points(bool red) {
    const std::string s = Score(red);
    return s.empty() ? -1 : std::stoi(s);
  }
  size_t Judged(bool red, const char* type) const {
    size_t n = 0;
    for (auto& j : All("game_event", "name", "judge"))
      n += j.value("value", "") == (red ? "red" : "blue") && j.value("type", "") == type ? 1 : 0;
    return n;
  }
};

}  // namespace MusicGame::testing_support
