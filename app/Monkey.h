#pragma once
#include <cstdint>
#include <random>
#include <vector>

#include "engine/base/Vec2.h"

namespace eng { class Engine; }

namespace app {

/// Random taps, drags, holds and stick pushes over both halves of the screen, from its own
/// seed. It keeps off the exit control while a minigame runs, so a game ends by its own rules.
class Monkey {
 public:
  explicit Monkey(uint64_t seed) : gen_(seed) {}
  void Feed(eng::Engine& engine);

 private:
  struct Finger {
    int id;
    eng::Vec2 pos, velocity;
    int framesLeft;
  };
  eng::Vec2 RandomPoint(bool redHalf);
  bool Forbidden(eng::Engine& engine, eng::Vec2 p) const;
  float U() { return std::uniform_real_distribution<float>(0, 1)(gen_); }
  std::mt19937_64 gen_;
  std::vector<Finger> fingers_;
  int nextId_ = 500;
};

}  // namespace app
