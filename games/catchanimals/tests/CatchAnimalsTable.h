#pragma once
// A catch animals game played in this process through the host, on the headless clock, with
// a hand that can set a shepherd down anywhere on the field (as if it had walked there).
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "games/catchanimals/AnimalBaseMg.h"
#include "games/catchanimals/CatchAnimalsGameMg.h"
#include "games/catchanimals/CatchAnimalsTemplate.h"
#include "games/catchanimals/CatchAnimalsTuning.h"
#include "games/catchanimals/RoleMg.h"
#include "tests/fixtures/InProcessGame.h"

namespace CatchAnimalsGame::testing_support {

class Table : public ::testing_support::InProcessGame {
 public:
  static constexpr eng::Vec2 kRedPen{-400, -600};
  static constexpr eng::Vec2 kBluePen{400, 600};
  /// Out of the way: off the field, where nothing wanders.
  static constexpr eng::Vec2 kAside{-900, 0};
  static constexpr eng::Vec2 kClear{0, -660};

  explicit Table(bool vsHuman, int difficulty = 1, float frameSeconds = kFrame)
      : InProcessGame(kGameName, vsHuman, difficulty, frameSeconds) {}

  CatchAnimalsGameMg* Game() const { return CatchAnimalsGameMg::Instance.get(); }
  RoleMg* Role(bool red) const { return Game()->Role(red); }
  std::vector<AnimalBaseMg*> Animals(bool sheep) const {
    std::vector<AnimalBaseMg*> out;
    for (auto& a : Game()->AnimalList)
      if (a && a->IsSheep() == sheep) out.push_back(a.get());
    return out;
  }
  /// Sets the shepherd down at the point and lets the field notice.
  void Put(bool red, eng::Vec2 at, float seconds = 0.1f) {
    Role(red)->RoleRt->SetLocalPosition(at);
    Run(seconds);
  }
  /// Walks the shepherd to the animal: it picks it up (when it may). A free animal is first
  /// led to a clear spot, so no other one is in reach.
  void Fetch(bool red, AnimalBaseMg* animal) {
    if (animal->AnimalState != EAnimalState::Fence) animal->AnimalBoxRt->SetLocalPosition(kClear);
    Put(red, animal->Position());
  }
  /// Carries an animal into a pen: 0 red's, 1 blue's.
  void Pen(bool red, AnimalBaseMg* animal, int pen) {
    Fetch(red, animal);
    Put(red, pen == 0 ? kRedPen : kBluePen);
    Put(red, kAside, 0.05f);
  }
  int Value(bool red) const { return red ? Game()->GardeVal() : Game()->GardeEnemyVal(); }
  float Radius(AnimalBaseMg* a) const { return a->_collider2D->radius(); }
};

}  // namespace CatchAnimalsGame::testing_support
