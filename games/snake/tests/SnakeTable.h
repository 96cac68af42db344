#pragma once
// A snake duel played in this process through the host, on the headless clock, by players
// who watch the field and push their stick with a finger, as people would.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/Joystick.h"
#include "games/snake/SnakeGameMg.h"
#include "games/snake/SnakeHeadMg.h"
#include "tests/fixtures/InProcessGame.h"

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
  void Push(bool red, eng::Vec2 dir) {
    const eng::Vec2 rest{562.5f, red ? 300.f : 2136.f};
    auto it = fingers_.find(red);
    if (it == fingers_.end()) {
      const int id = NewFinger();
      fingers_[red] = {id, rest};
      engine.input().QueueTouch(id, eng::TouchPhase::Began, rest);
      return;
    }
    it->second.at = rest + dir.Normalized() * 100;
    engine.input().QueueTouch(it->second.id, eng::TouchPhase::Moved, it->second.at);
  }
  void Release(bool red) {
    auto it = fingers_.find(red);
    if (it == fingers_.end()) return;
    engine.input().QueueTouch(it->second.id, eng::TouchPhase::Ended, it->second.at);
    fingers_.erase(it);
  }
  std::vector<nlohmann::json> BoutEnds() const { return All("game_event", "name", "bout_end"); }

 private:
  struct Finger {
    int id;
    eng::Vec2 at;
  };
  std::map<bool, Finger> fingers_;
};

}  // namespace SnakeGame::testing_support
