#pragma once
// A hungry cat game played in this process through the host, on the headless clock, by
// players whose fingers hold their cats. A test may keep the river to the fish it drops
// itself (the spawner's fish are taken out unseen and unscored).
#include <algorithm>
#include <vector>

#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "games/cat/CatBoxMg.h"
#include "games/cat/CatFushBoxMg.h"
#include "games/cat/CatGameMg.h"
#include "games/cat/CatTemplate.h"
#include "games/cat/CatTuning.h"
#include "tests/fixtures/InProcessGame.h"

namespace CatGame::testing_support {

class Table : public ::testing_support::InProcessGame {
 public:
  /// difficulty: easy 0, normal 1, hard 2.
  explicit Table(bool vsHuman, int difficulty = 1, float frameSeconds = kFrame)
      : InProcessGame(kGameName, vsHuman, difficulty, frameSeconds) {}

  bool onlyMine = false;  ///< take the spawner's fish out before every frame

  void Frame() override {
    if (onlyMine && Game())
      for (eng::Node* box : {Game()->redBoxRt.get(), Game()->blueBoxRt.get()})
        for (auto& c : box->children())
          if (c->activeSelf() && std::find(mine_.begin(), mine_.end(), c.get()) == mine_.end()) c->SetActive(false);
    InProcessGame::Frame();
  }

  CatGameMg* Game() const { return CatGameMg::Instance.get(); }
  CatBoxMg* Cat(bool red) {
    eng::Node* n = Find(red ? "CatRed" : "CatBlue");
    return n ? n->GetComponent<CatBoxMg>() : nullptr;
  }
  float CatX(bool red) { return Cat(red)->node()->localPosition().x; }

  /// The screen point over the side's box point (blue's box is turned round).
  static eng::Vec2 Screen(bool red, eng::Vec2 box) {
    return red ? eng::Vec2{562.5f + box.x, box.y} : eng::Vec2{562.5f - box.x, 2436 - box.y};
  }
  /// A finger goes down at the screen point and stays there.
  int Hold(eng::Vec2 screen) {
    const int finger = NewFinger();
    engine.input().QueueTouch(finger, eng::TouchPhase::Began, screen);
    Frame();
    return finger;
  }
  void Lift(int finger, eng::Vec2 screen) {
    engine.input().QueueTouch(finger, eng::TouchPhase::Ended, screen);
    Frame();
  }

  /// A fish of the template dropped into the side's river with its top at y.
  CatFushBoxMg* Drop(bool red, int height, int speed, float x, float y) {
    eng::Node* box = red ? Game()->redBoxRt.get() : Game()->blueBoxRt.get();
    eng::Node* n = engine.resources().Instantiate("Prefabs/CatGame/fushBox", box);
    mine_.push_back(n);
    auto* fish = n->GetComponent<CatFushBoxMg>();
    fish->Init(height, red, speed, {x, y});
    return fish;
  }

  int Points(bool red) {
    int sum = 0;
    for (auto& e : All("game_event", "name", "fish"))
      if (e.value("value", "") == (red ? "red" : "blue")) sum += e.value("points", 0);
    return sum;
  }
  int Scores(bool red) {
    int n = 0;
    for (auto& e : All("game_event", "name", "fish"))
      if (e.value("value", "") == (red ? "red" : "blue")) ++n;
    return n;
  }

 private:
  std::vector<eng::Node*> mine_;
};

}  // namespace CatGame::testing_support
