/*
 * Moves one brush each frame and paints under it. Update first looks for a power-up in reach, then
 * lets either the person or the computer choose a heading; both paths end in Step, which turns,
 * moves, clamps and stamps. Each stamp goes to the visible canvas and to the game's counting grid.
 * Power-up effects come back through OnProp, and routines undo the timed ones.
 */
#include "games/brushwar/BrushMg.h"

#include <algorithm>

#include "core/GameMg.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Joystick.h"
#include "games/brushwar/BrushWarGameMg.h"
#include "games/brushwar/BrushWarTuning.h"
#include "games/brushwar/CanvasPaintMg.h"
#include "games/brushwar/PaintPropMg.h"
#include "util/Heading.h"
#include "util/PlayerKeys.h"

namespace BrushWarGame {
namespace {
bool Playing() {
  auto* game = BrushWarGameMg::Instance();
  return game && !game->HasEnded() && dp::GameMg::Instance().IsGameStart();
}
}  // namespace

void BrushMg::Start() {
  const auto& state = dp::GameMg::Instance();
  // Only blue can be played by the computer; red is always a person.
  IsAI = !IsRed && state.VsAI();
  delayTime = kTuning.delayTime[size_t(state.ModeIndex())];
  MoveSpeed = MoveSpeedMax;
  // The computer needs no stick.
  if (IsAI && Joystick) Joystick->node()->SetActive(false);
}

eng::Vec2 BrushMg::Position() const { return BrushRt->anchoredPosition(); }
float BrushMg::Heading() const { return BrushRt->localRotation(); }

void BrushMg::Update() {
  // Nothing moves or paints before play starts or after the game has ended. The later steps use
  // CanvasPaint without checking it again.
  if (!Playing() || !CanvasPaint) return;
  const float dt = eng::Engine::Get().time().deltaTime();
  CheckProp();
  if (IsAI) AiMove(dt);
  else PersonMove(dt);
}

void BrushMg::CheckProp() {
  auto* game = BrushWarGameMg::Instance();
  PaintPropMg* prop = game ? game->mPaintPropMg.get() : nullptr;
  // A taken power-up stays referenced by the game for a while, so the flag is what keeps it from
  // being taken a second time.
  if (!prop || prop->isTrriger) return;
  if ((prop->Position() - Position()).Length() < kTuning.TakeDistance) game->TakeProp(*this, *prop);
}

void BrushMg::Step(float heading, float dt) {
  BrushRt->SetLocalRotation(heading);
  // Speed is in canvas units per second: 750 at 60 frames a second is 12.5 units a step, and 25
  // while the speed power-up lasts.
  eng::Vec2 p = Position() + dp::HeadingForward(heading) * (MoveSpeed * dt);
  // Each axis is clamped by itself, so a brush pushed diagonally into an edge slides along it
  // instead of stopping.
  p.x = std::clamp(p.x, 0.f, float(CanvasPaint->_screenWidth));
  p.y = std::clamp(p.y, 0.f, float(CanvasPaint->_screenHeight));
  BrushRt->SetAnchoredPosition(p);
  Stamp();
}

void BrushMg::Stamp() {
  const eng::Vec2 p = Position();
  if (IsRed) CanvasPaint->Paint(p);
  else CanvasPaint->PaintBlue(p);
  if (auto* game = BrushWarGameMg::Instance()) game->UpdatePaintList(p, PaintOf(IsRed));
}

void BrushMg::PersonMove(float dt) {
  eng::Vec2 dir;
  // A held stick takes precedence; the keys are read only when it is missing or released.
  bool held = Joystick && Joystick->held();
  if (held) {
    dir = Joystick->direction();
  } else {
    const auto keys = dp::PlayerKeys::Arrows(IsRed);
    dir = {float(keys.x), float(keys.y)};
    held = keys.x != 0 || keys.y != 0;
  }
  if (!held) {
    // Nothing is stamped while the controls are released, and this side's last point is dropped so
    // that the next stroke does not start from it.
    CanvasPaint->ClearLastPoint(IsRed);
    return;
  }
  // A centred stick keeps the brush going the way it faces.
  float heading = Heading();
  if (dir.LengthSq() > 0) heading = dp::TurnToward(heading, dp::HeadingOf(dir), RotationSpeed * dt);
  Step(heading, dt);
}

void BrushMg::AiMove(float dt) {
  auto* game = BrushWarGameMg::Instance();
  PaintPropMg* prop = game ? game->mPaintPropMg.get() : nullptr;
  if (prop && !prop->isTrriger) {
    // The reaction delay runs only while an untaken power-up is on the field. Until it is over the
    // computer goes on wandering; afterwards the heading is worked out anew each frame from where
    // the brush is now.
    beDelayTime += dt;
    if (beDelayTime >= delayTime) targetPoint = dp::HeadingOf(prop->Position() - Position());
    else onAiRation(dt);
  } else {
    beDelayTime = 0;
    onAiRation(dt);
  }
  Step(dp::TurnToward(Heading(), targetPoint, RotationSpeed * dt), dt);
}

void BrushMg::onAiRation(float dt) {
  AiRotionTime += dt;
  if (AiRotionTime > kTuning.WanderFresh) {
    AiRotionTime = kTuning.WanderEvery;
    NewTarget();
    return;
  }
  // Between checks the wanted heading stays as it is. When WanderEvery is reached the timer
  // restarts, and only a brush close to an edge gets a new target.
  if (AiRotionTime < kTuning.WanderEvery) return;
  AiRotionTime = 0;
  // Near any of the four edges it turns back into the canvas.
  const eng::Vec2 p = Position();
  const float m = kTuning.EdgeMargin;
  if (p.x < m || p.x > float(CanvasPaint->_screenWidth) - m || p.y < m || p.y > float(CanvasPaint->_screenHeight) - m)
    NewTarget();
}

void BrushMg::NewTarget() {
  auto& rnd = eng::Engine::Get().random();
  const int m = int(kTuning.TargetMargin);
  const eng::Vec2 target{float(rnd.RangeExclusive(m, CanvasPaint->_screenWidth - m)),
                         float(rnd.RangeExclusive(m, CanvasPaint->_screenHeight - m))};
  // Only the heading towards the random point is kept, not the point itself, so the brush does not
  // stop or turn on reaching it.
  targetPoint = dp::HeadingOf(target - Position());
}

void BrushMg::OnProp(EPaintPropType type) {
  switch (type) {
    case EPaintPropType::Scale:
      BrushRt->SetLocalScale({kTuning.BigScale, kTuning.BigScale});
      // Time adds up: a second pick-up with 2 seconds left makes 7. The running routine reads the
      // same field, so no second one is started; two would count the time down twice as fast.
      beScaleTime += scaleTimeMax;
      CanvasPaint->UpdateRadius(IsRed, kTuning.BigRadius);
      if (!scaling_) scaling_ = StartRoutine(ScaleTime());
      break;
    case EPaintPropType::Speed:
      beSpeedTime += speedTimeMax;
      // Set from the maximum rather than doubled in place, so a second pick-up lengthens the
      // effect but never goes beyond twice the normal speed.
      MoveSpeed = 2 * MoveSpeedMax;
      if (SpeedPart) SpeedPart->SetActive(true);
      if (!speeding_) speeding_ = StartRoutine(SpeedTime());
      break;
    case EPaintPropType::Paint:
      CanvasPaint->DrawCircle(IsRed, Position());
      break;
  }
}

eng::Routine BrushMg::ScaleTime() {
  while (beScaleTime > 0) {
    co_await eng::WaitSeconds{1};
    beScaleTime -= 1;
  }
  BrushRt->SetLocalScale({1, 1});
  // The node's scale and the canvas radius are separate settings, so both have to be put back.
  CanvasPaint->UpdateRadius(IsRed, kTuning.Radius);
}

eng::Routine BrushMg::SpeedTime() {
  while (beSpeedTime > 0) {
    co_await eng::WaitSeconds{1};
    beSpeedTime -= 1;
  }
  MoveSpeed = MoveSpeedMax;
  if (SpeedPart) SpeedPart->SetActive(false);
  // The wait may outlast the game, so the instance is looked up again here and may be null.
  if (auto* game = BrushWarGameMg::Instance()) game->StopSound();
}

}  // namespace BrushWarGame
