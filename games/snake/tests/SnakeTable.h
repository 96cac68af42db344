#pragma once
// A snake duel played in this process through the host, on the headless clock, by players
// who watch the field and push their stick with a finger, as people would.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/Joystick.h"
#include "games/snake/SnakeGameMg.h"
#include "games/snake/SnakeHeadMg.h"
#include "tests/fixtures/InProcessGame.h"
#include "tests/fixtures/StickFingers.h"

namespace SnakeGame::testing_support {

class Table : public ::testing_support::InProcessGame {
 public:
  /// difficulty: easy 0, normal 1, hard 2.
  explicit Table(bool vsHuman, int difficulty = 1, float frame = kFrame)
      : InProcessGame("SnakeGame", vsHuman, difficulty, frame) {}

  void Frame() override {
    if (onFrame) onFrame();
    InProcessGame::Frame();
  }
  /// Runs every frame before the engine's, while a player steers.
  std::function<void()> onFrame;

  SnakeGameMg* Snake() const { return Game<SnakeGameMg>(); }
  /// The side's head in the current bout, or null between bouts.
  SnakeHeadMg* Head(bool red) const {
    SnakeGameMg* game = Snake();
    if (!game || !game->gameBoxRt) return nullptr;
    for (const auto& child : game->gameBoxRt->children())
      if (auto* head = child->GetComponent<SnakeHeadMg>(); head && !child->IsDestroying() && head->isRed == red)
        return head;
    return nullptr;
  }
  /// Runs until both snakes of a new bout are on the field.
  bool UntilSnakes(float seconds = 10) {
    return RunUntil([this] { return HostPlaying() && Snake()->IsGameStart && Head(true) && Head(false); }, seconds);
  }

  /// Pushes the side's stick in a direction (x right, y up), keeping the finger down.
  void Push(bool red, eng::Vec2 dir) { fingers_.Push(red, {562.5f, red ? 300.f : 2136.f}, dir, 100); }
  void Release(bool red) { fingers_.Release(red); }
  std::vector<nlohmann::json> BoutEnds() const { return All("game_event", "name", "bout_end"); }

 private:
  ::testing_support::StickFingers fingers_{*this};
};

}  // namespace SnakeGame::testing_support
