#pragma once
// A board game played in this process through the host, on the headless clock, by players who
// tap screen points. The test hooks of the game fix the die and the card, so every rule can be
// walked into on purpose.
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "games/monopoly/MonopolyGameMg.h"
#include "games/monopoly/MonopolyItemBase.h"
#include "games/monopoly/MonopolyRoleMg.h"
#include "tests/fixtures/InProcessGame.h"

namespace Monopoly::testing_support {

class Board : public ::testing_support::InProcessGame {
 public:
  /// difficulty: easy 0, normal 1, hard 2.
  explicit Board(bool vsHuman, int difficulty = 1, float frame = kFrame)
      : InProcessGame("MonopolyGame", vsHuman, difficulty, frame) {}

  bool Started() {
    return RunUntil([this] { return HostPlaying() && Game() && Game()->isStartDice; }, 10);
  }
  MonopolyGameMg* Game() const { return MonopolyGameMg::Instance(); }
  MonopolyRoleMg& Role(bool red) const { return *Game()->Role(red); }
  MonopolyItemBase& Square(int i) const { return *Game()->Square(i); }
  int Coins(bool red) const { return Game()->GetGarde(red); }

  /// The middle of a node as a finger would find it on screen.
  static eng::Vec2 Centre(eng::Node* n) { return n->TransformPoint(n->rectMin() + n->size() * 0.5f); }
  using InProcessGame::TapNode;
  void TapNode(eng::Node* n) { Tap(Centre(n)); }

  /// Puts a side's token on a square, as if it had walked there.
  void Place(bool red, int index) {
    Role(red).pointIndex = index;
    Role(red).roleRt->SetAnchoredPosition(Role(red).StandPoint(index));
  }
  /// Waits until a roll is open for the side to move.
  bool WaitRoll(float seconds = 10) {
    return RunUntil([this] { return Game() && Game()->isStartDice; }, seconds);
  }
  /// The mover rolls the given value by a tap on its panel.
  void Roll(int value) {
    Game()->testDiceIndex = value - 1;
    TapNode(Game()->isRedGame ? Game()->redBoxRt.get() : Game()->blueBoxRt.get());
  }
  /// Rolls and waits until the next turn is handed over (or the game has ended).
  bool RollAndSettle(int value, float seconds = 20) {
    Roll(value);
    const size_t turns = Events("turn").size();
    return RunUntil([&] { return Events("turn").size() > turns || !Game() || Game()->HasEnded(); }, seconds);
  }

  std::vector<nlohmann::json> Events(const std::string& name) const { return All("game_event", "name", name); }
  std::vector<std::string> Values(const std::string& name) const {
    std::vector<std::string> v;
    for (auto& e : Events(name)) v.push_back(e["value"]);
    return v;
  }
};

}  // namespace Monopoly::testing_support
