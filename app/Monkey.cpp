/*
 * Plays random input from a seeded generator: each Feed first moves or lifts the fingers that are
 * down, then now and then presses a key and begins a new gesture. The draws share one generator,
 * so adding, removing or reordering a U() call changes what each seed plays.
 */
#include "app/Monkey.h"

#include <algorithm>

#include "engine/Engine.h"

namespace app {
namespace {
constexpr int kMaxFingers = 4;
constexpr float kStartChance = 0.12f;  ///< per frame: a new tap, drag or hold begins
const char* const kKeys[] = {"space", "return", "w", "a", "s", "d", "up", "down", "left", "right"};
}  // namespace

// Keeps 40 units from the canvas edges and the middle line: at height 1000 the halves give y from
// 40 to 460 and from 540 to 960.
eng::Vec2 Monkey::RandomPoint(bool redHalf) {
  float x = 40 + U() * (eng::Engine::CanvasSize().x - 80);
  float half = eng::Engine::CanvasSize().y / 2;
  float y = redHalf ? 40 + U() * (half - 80) : half + 40 + U() * (half - 80);
  return {x, y};
}

// Feed asks this of the point where a gesture begins.
bool Monkey::Forbidden(eng::Engine& engine, eng::Vec2 p) const {
  eng::Node* exitGo = engine.scene().root()->FindDeep("ExitGo");
  return exitGo && exitGo->activeInHierarchy() && exitGo->ContainsWorldPoint(p);
}

void Monkey::Feed(eng::Engine& engine) {
  auto& input = engine.input();
  for (auto& f : fingers_) {
    // A new finger is added after this loop, so even framesLeft 1 lifts it no sooner than the next
    // Feed.
    if (--f.framesLeft <= 0) {
      input.QueueTouch(f.id, eng::TouchPhase::Ended, f.pos);
      continue;
    }
    if (f.velocity.LengthSq() > 0) {
      f.pos += f.velocity;
      f.pos.x = std::clamp(f.pos.x, 1.f, eng::Engine::CanvasSize().x - 1);
      f.pos.y = std::clamp(f.pos.y, 1.f, eng::Engine::CanvasSize().y - 1);
      input.QueueTouch(f.id, eng::TouchPhase::Moved, f.pos);
    }
  }
  std::erase_if(fingers_, [](const Finger& f) { return f.framesLeft <= 0; });
  if (U() < 0.01f) {
    // A float draw can round up to 1, and the remainder then keeps the index inside the ten keys.
    const char* key = kKeys[size_t(U() * 10) % 10];
    input.QueueKey(key, true);
    input.QueueKey(key, false);
  }
  // With four fingers down the chance is not drawn at all.
  if (int(fingers_.size()) >= kMaxFingers || U() > kStartChance) return;
  eng::Vec2 p = RandomPoint(U() < 0.5f);
  if (Forbidden(engine, p)) return;
  float kind = U();
  Finger f{nextId_++, p, {}, 1};
  if (kind < 0.55f) {
    // 1 to 3 frames. Taps and holds keep a zero velocity, so they send no Moved events.
    f.framesLeft = 1 + int(U() * 3);  // a tap
  } else if (kind < 0.85f) {
    f.framesLeft = 8 + int(U() * 40);  // a drag or a stick push
    float speed = 4 + U() * 20;
    f.velocity = eng::Vec2::FromAngle(U() * 2 * eng::kPi) * speed;
  } else {
    f.framesLeft = 20 + int(U() * 90);  // a hold
  }
  input.QueueTouch(f.id, eng::TouchPhase::Began, f.pos);
  fingers_.push_back(f);
}

}  // namespace app
