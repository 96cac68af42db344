#pragma once
// A maze race played in this process through the host, on the headless clock, by players
// who watch their penguin and push the on-screen stick with a finger, as people would.
#include <functional>
#include <string>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "engine/ui/Joystick.h"
#include "games/maze/MazeGameMg.h"
#include "games/maze/PenguinBoxMg.h"
#include "tests/fixtures/InProcessGame.h"
#include "tests/fixtures/StickFingers.h"

namespace MazeGame::testing_support {

class Table : public ::testing_support::InProcessGame {
 public:
  /// difficulty: easy 0, normal 1, hard 2.
  explicit Table(bool vsHuman, int difficulty = 1, float frame = kFrame)
      : InProcessGame("MazeGame", vsHuman, difficulty, frame) {}

  void Frame() override {
    if (onFrame) onFrame();
    InProcessGame::Frame();
  }
  /// Runs every frame before the engine's, while a player steers.
  std::function<void()> onFrame;

  MazeGameMg* Maze() const { return Game<MazeGameMg>(); }
  PenguinBoxMg* Penguin(bool red) {
    eng::Node* n = Find(red ? "PenguinRed" : "PenguinBlue");
    return n ? n->GetComponent<PenguinBoxMg>() : nullptr;
  }
  eng::Vec2 Where(bool red) { return Penguin(red)->MazePoint(); }
  eng::Vec2 Velocity(bool red) { return Penguin(red)->rd2D->velocity(); }

  /// Pushes the side's stick in a direction (x right, y up), keeping the finger down; the
  /// finger goes down in the margin of the side's half, below or above the maze.
  void Push(bool red, eng::Vec2 dir) {
    PenguinBoxMg* p = Penguin(red);
    if (!p || !p->Joystick) return;
    fingers_.Push(red, {562.5f, red ? 208.f : 2228.f}, dir, p->Joystick->radius() * 0.9f);
  }
  void Release(bool red) { fingers_.Release(red); }
  /// Steers the side's penguin through maze points, one after the other, by watching it and
  /// pushing its stick, until the bout is over; false when the seconds ran out first.
  bool Follow(bool red, const std::vector<eng::Vec2>& points, float seconds = 40) {
    size_t next = 0;
    const size_t bouts = All("game_event", "name", "bout_won").size();
    const bool done = RunUntil(
        [&] {
          if (All("game_event", "name", "bout_won").size() > bouts) return true;
          while (next < points.size() && eng::Vec2::Distance(points[next], Where(red)) < 30) ++next;
          if (next == points.size()) return true;
          Push(red, points[next] - Where(red));
          return false;
        },
        seconds);
    Release(red);
    return done;
  }
  size_t Bouts(const std::string& side) const {
    size_t n = 0;
    for (auto& e : All("game_event", "name", "bout_won")) n += e.value("value", "") == side;
    return n;
  }

 private:
  ::testing_support::StickFingers fingers_{*this};
};

}  // namespace MazeGame::testing_support
