#include "games/snake/SnakeBodyMg.h"

#include <cmath>

#include "core/GameMg.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "games/snake/SnakeGameMg.h"

namespace SnakeGame {
namespace {
constexpr float kJump = 200;  ///< a target further than this lies across an edge
}  // namespace

eng::Vec2 SnakeBodyMg::ViewSize() {
  const SnakeGameMg* game = SnakeGameMg::Instance.get();
  return game ? game->GetViewSize() : eng::Engine::CanvasSize();
}

bool SnakeBodyMg::Crawling() {
  const SnakeGameMg* game = SnakeGameMg::Instance.get();
  return game && game->IsGameStart && dp::GameMg::Instance().IsGameStart();
}

eng::Vec2 SnakeBodyMg::Point() const { return node()->localPosition(); }

void SnakeBodyMg::InitBody(eng::Vec2 point, bool red, eng::Vec2 travel) {
  isRed = red;
  travel_ = travel;
  if (const SnakeGameMg* game = SnakeGameMg::Instance.get(); game && game->gameBoxRt)
    node()->SetParent(game->gameBoxRt.get());
  node()->SetLayer(SnakeGameMg::Layer(red));
  node()->SetLocalPosition(point);
  node()->SetLocalScale(0);
  eng::tween::Scale(node(), 1.f, kTuning.growTweenTime);
  if (bodyImg) bodyImg->SetPicture(red ? imgSprRed : imgSprBlue);
}

eng::Vec2 SnakeBodyMg::WrapPeriod() const {
  return ViewSize() + eng::Vec2{float(offHide), float(offHide)} * 2.f;
}

eng::Vec2 SnakeBodyMg::Unwrapped(eng::Vec2 step) const {
  const eng::Vec2 period = WrapPeriod();
  return {step.x - period.x * std::round(step.x / period.x), step.y - period.y * std::round(step.y / period.y)};
}

// A point past an edge moves on by a whole field's width or height, overshoot and all, so the
// parts of a snake crossing an edge keep their spacing.
void SnakeBodyMg::UpdateTragetPoint(eng::Vec2 p) {
  const eng::Vec2 period = WrapPeriod();
  const eng::Vec2 edge = period * 0.5f;
  if (p.x < -edge.x) p.x += period.x;
  else if (p.x > edge.x) p.x -= period.x;
  if (p.y < -edge.y) p.y += period.y;
  else if (p.y > edge.y) p.y -= period.y;
  if (const eng::Vec2 step = Unwrapped(p - Point()); step.LengthSq() > 0) travel_ = step.Normalized();
  tragetPoint = p;
}

// A part whose target lies across an edge jumps across by the same whole field and crawls on
// from there: jumping onto the target instead would land the first segment on top of a head
// that has only just set off from it, and the snake would bite its own neck at every edge.
void SnakeBodyMg::LeapUpdatePoint() {
  if (!HasTarget() || !Crawling()) return;
  const float speed = kTuning.bodyOffset / kTuning.moveRunTime;
  framSpeed = eng::Engine::Get().time().deltaTime() * speed;
  eng::Vec2 at = Point();
  if ((tragetPoint - at).Length() > kJump) at = tragetPoint - Unwrapped(tragetPoint - at);
  const eng::Vec2 to = tragetPoint - at;
  const float d = to.Length();
  node()->SetLocalPosition(d < framSpeed ? tragetPoint : at + to / d * framSpeed);
}

}  // namespace SnakeGame
