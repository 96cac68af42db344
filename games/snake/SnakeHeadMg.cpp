/*
 * Drives one snake from its head. InitHead sets the side, the steering and the growth routine;
 * after that LateUpdate hands out new targets at fixed intervals, turns the head by stick, keys or
 * computer, and makes the head and then its segments crawl. Steering changes only the head's
 * rotation, which the next step turns into a target. A trigger contact leads through OnFail to
 * SnakeGameMg, whose IsGameStart flag stops the movement of both snakes.
 */
#include "games/snake/SnakeHeadMg.h"

#include <string_view>

#include "core/GameMg.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "games/snake/SnakeGameMg.h"
#include "util/GameEvent.h"
#include "util/Heading.h"
#include "util/PlayerKeys.h"
#include "util/Sides.h"
#include "util/TapRipple.h"

namespace SnakeGame {

void SnakeHeadMg::InitHead(bool red, eng::Vec2 point, eng::Joystick* stick) {
  PlaySound(ESnakeSoundName::add);
  if (eng::Node* pop = Effect(spawnEffectPrefab, point)) {
    if (auto* ripple = pop->GetComponent<dp::TapRipple>())
      ripple->Play({.time = kTuning.spawnEffectTime, .fromAlpha = 0.9f, .toAlpha = 0, .hideAtEnd = false});
  }
  node()->SetLocalPosition(point);
  isRed = red;
  joystick = stick;
  bodyList.clear();
  node()->SetLayer(SnakeGameMg::Layer(red));
  if (bodyImg) bodyImg->SetPicture(red ? imgSprRed : imgSprBlue);
  node()->SetLocalRotation(red ? 0 : 180);
  // The default travel of (0, 1) points up, which is backwards for blue, who starts facing down.
  // The first segment is placed against this direction if no step has replaced it yet.
  SetTravel(dp::HeadingForward(Heading()));
  // The computer first wanders the way it came in, down the field, not off the top edge.
  targetPoint = Heading();
  const auto& state = dp::GameMg::Instance();
  isAi = !red && state.VsAI();
  if (isAi) {
    // The mode must be a valid index into all three ray tables. These values replace the defaults,
    // which come from index 2.
    const size_t mode = size_t(state.ModeIndex());
    aiRayDist = kTuning.aiRayDist[mode];
    aiRayGain = kTuning.aiRayGain[mode];
    aiRayMaxTime = kTuning.aiRayMaxTime[mode];
  }
  StopRoutine(IDelayAddBody);
  IDelayAddBody = StartRoutine(DelayAddBody());
}

float SnakeHeadMg::Heading() const { return node()->localRotation(); }

// Effects are children of the field box, so the clearing at the start of the next bout removes
// them along with the snakes.
eng::Node* SnakeHeadMg::Effect(const std::string& prefab, eng::Vec2 at) {
  const SnakeGameMg* game = SnakeGameMg::Instance.get();
  if (!game || !game->gameBoxRt) return nullptr;
  eng::Node* n = eng::Engine::Get().resources().Instantiate(prefab, game->gameBoxRt.get());
  if (n) n->SetLocalPosition(at);
  return n;
}

void SnakeHeadMg::PlaySound(ESnakeSoundName name) {
  if (!audioSource) return;
  // The slash makes the whole last part of a clip's path match, so a longer name that merely ends
  // in the same letters stays silent.
  const std::string tail = std::string("/") + SoundName(name);
  for (const eng::AudioClip* clip : audioClipList)
    if (clip && std::string_view(clip->name).ends_with(tail)) audioSource->PlayOneShot(clip);
}

// The flag is read after the segment is added, so the snake that did not crash can still gain one
// segment before its loop ends.
eng::Routine SnakeHeadMg::DelayAddBody() {
  for (;;) {
    co_await eng::WaitSeconds{kTuning.growTime};
    PlaySound(ESnakeSoundName::add);
    AddSnkeBody();
    const SnakeGameMg* game = SnakeGameMg::Instance.get();
    if (!game || !game->IsGameStart) co_return;
  }
}

// The new segment goes one spacing behind the tail, against the way the tail crawls, so it
// joins the line wherever the snake is heading.
void SnakeHeadMg::AddSnkeBody() {
  const SnakeGameMg* game = SnakeGameMg::Instance.get();
  if (!game) return;
  // With no segments yet, the head itself counts as the tail.
  SnakeBodyMg* last = this;
  if (!bodyList.empty() && bodyList.back()) last = bodyList.back().get();
  eng::Node* made = eng::Engine::Get().resources().Instantiate(bodyPrefab, game->gameBoxRt.get());
  auto* body = made ? made->GetComponent<SnakeBodyMg>() : nullptr;
  if (!body) return;
  body->InitBody(last->Point() - last->Travel() * kTuning.bodyOffset, isRed, last->Travel());
  bodyList.push_back(body);
  BodySort();
}

// Moves each part to the end of the sibling list in turn, from the tail forwards. Segments 0, 1
// and 2 end up as 2, 1, 0, head, so each part lies over the one behind it.
void SnakeHeadMg::BodySort() {
  for (auto it = bodyList.rbegin(); it != bodyList.rend(); ++it)
    if (*it) (*it)->node()->SetAsLastSibling();
  node()->SetAsLastSibling();
}

void SnakeHeadMg::LateUpdate() {
  if (!Crawling()) return;
  // New targets come before the crawl, so a step takes effect in the same frame. Turning comes
  // after OnMove, so a turn made now first counts at the next step.
  OnMove();
  RoleRotation();
  OnAi();
  LeapUpdatePoint();
  for (auto& part : bodyList)
    if (part) part->LeapUpdatePoint();
}

// Gives each segment the present position of the part in front, and the head a point one spacing
// along its heading. Before the first step the head has no target and LeapUpdatePoint leaves it
// where it spawned.
void SnakeHeadMg::OnMove() {
  moveTime += eng::Engine::Get().time().deltaTime();
  if (moveTime < kTuning.moveRunTime) return;
  moveTime = 0;
  for (size_t i = bodyList.size(); i-- > 0;) {
    SnakeBodyMg* ahead = i == 0 ? static_cast<SnakeBodyMg*>(this) : bodyList[i - 1].get();
    if (bodyList[i] && ahead) bodyList[i]->UpdateTragetPoint(ahead->Point());
  }
  UpdateTragetPoint(Point() + dp::HeadingForward(Heading()) * kTuning.bodyOffset);
}

// A held stick with a direction wins over the keys; a held but centred one falls through to them.
eng::Vec2 SnakeHeadMg::ReadStick() const {
  if (joystick && joystick->held() && joystick->direction().LengthSq() > 0) return joystick->direction();
  const auto keys = dp::PlayerKeys::Arrows(isRed);
  return {float(keys.x), float(keys.y)};
}

void SnakeHeadMg::Turn(float heading, float factor) {
  node()->SetLocalRotation(dp::TurnToward(Heading(), heading, factor));
}

void SnakeHeadMg::RoleRotation() {
  if (isAi) return;
  const eng::Vec2 u = ReadStick();
  if (u.LengthSq() == 0) return;  // a centred stick turns nothing
  Turn(dp::HeadingOf(u), eng::Engine::Get().time().deltaTime() * rotationSpeed);
}

void SnakeHeadMg::OnAi() {
  if (!isAi) return;
  OnAiRation();
  LookAhead();
  Turn(targetPoint, eng::Engine::Get().time().deltaTime() * rotationSpeed);
}

// Picks a random field point when the timer runs out and keeps only the heading towards it. That
// heading is not aimed again as the snake moves, so the snake need not reach the point.
void SnakeHeadMg::OnAiRation() {
  AiRotionTime += eng::Engine::Get().time().deltaTime();
  if (AiRotionTime <= AiRotationTimeMax) return;
  auto& random = eng::Engine::Get().random();
  AiRotationTimeMax = float(random.RangeInclusive(kTuning.aiWanderMin, kTuning.aiWanderMax));
  AiRotionTime = 0;
  const eng::Vec2 half = ViewSize() * 0.5f;
  const float x = random.RangeFloat(100 - half.x, half.x);
  const float y = random.RangeFloat(kTuning.aiWanderMargin - half.y, half.y - kTuning.aiWanderMargin);
  targetPoint = dp::HeadingOf(eng::Vec2{x - 100, y} - Point());
}

// The ray sees the other snake only: the computer's own head and body are always in front of
// or around its ray's start, and seeing them would make it turn for nothing.
void SnakeHeadMg::LookAhead() {
  aiRayTime += eng::Engine::Get().time().deltaTime();
  if (aiRayTime <= aiRayMaxTime) return;
  // Reset before the chance is rolled, so a failed roll also waits a full interval for the next
  // look.
  aiRayTime = 0;
  if (!eng::Engine::Get().random().Chance(aiRayGain) || !rayGo) return;
  // The mask has one bit per layer: layer 9 would give 1 << 9 = 512.
  const uint32_t others = 1u << unsigned(SnakeGameMg::Layer(!isRed));
  const eng::RayHit hit = eng::Engine::Get().physics().Raycast(
      rayGo->position(), dp::HeadingForward(node()->rotation()), float(aiRayDist), others, true);
  if (!hit) return;
  // Fills the wander timer, so the next frame's OnAiRation goes past the limit and picks a new
  // heading. The turn away is therefore random, not aimed.
  AiRotionTime = AiRotationTimeMax;
  dp::GameEvent("SnakeGame", "ai_look", int(hit.distance));
}

void SnakeHeadMg::OnTriggerEnter(eng::Collider& other) {
  SnakeGameMg* game = SnakeGameMg::Instance.get();
  if (!game || !game->IsGameStart || !dp::GameMg::Instance().IsGameStart()) return;
  const std::string& name = other.node()->name();
  // Matches on node names: both "SnakeHead" and "SnakeBody" contain "Snake", and the longer test
  // below tells heads apart.
  if (name.find("Snake") == std::string::npos) return;
  PlaySound(ESnakeSoundName::trigger);
  OnFail(name.find("SnakeHead") != std::string::npos);
}

void SnakeHeadMg::OnFail(bool headTrigger) {
  // The flash lasts for boutPause, the same time NextBout waits before the field is cleared.
  if (eng::Node* crash = Effect(crashEffectPrefab, Point())) {
    crash->SetAsLastSibling();
    if (auto* ripple = crash->GetComponent<dp::TapRipple>())
      ripple->Play({.time = kTuning.boutPause, .fromScale = 0.3f, .toScale = 1, .fromAlpha = 1, .toAlpha = 0.85f,
                    .scaleEase = eng::Ease::OutBack, .hideAtEnd = false});
  }
  StopRoutine(IDelayAddBody);
  // The point goes to the other side, hence the negation; SnakeGameMg ignores it when two heads
  // met.
  if (SnakeGameMg* game = SnakeGameMg::Instance.get()) game->GameOneEnd(!isRed, headTrigger);
}

}  // namespace SnakeGame
