/*
 * Steers one cat and opens its mouth when a fish touches it. In a frame the cat follows either the
 * computer's target or fingers, mouse and keys, and both paths end in SetX, which holds it between
 * the limits of its track. Contacts come in separately through the trigger callbacks: OnContact
 * filters them, OnEat passes the bite to the fish and shows the open mouth, and a routine closes
 * it again.
 */
#include "games/cat/CatBoxMg.h"

#include <algorithm>
#include <cmath>

#include "core/GameMg.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "games/cat/CatFushBoxMg.h"
#include "games/cat/CatGameMg.h"
#include "games/cat/CatTuning.h"
#include "util/PlayerKeys.h"
#include "util/TapsBySide.h"

namespace CatGame {
namespace {
bool Playing() { return dp::GameMg::Instance().IsGameStart(); }
}  // namespace

void CatBoxMg::Awake() {
  if (!catBoxRt) catBoxRt = node();
  auto& play = dp::GameMg::Instance();
  // Overwrites whatever was set before: red is always a person, and blue follows the play mode as
  // it stands at this moment, so the mode must be chosen before the cat awakes.
  isAi = !isRed && play.PkType == dp::EPKType::AI;
  if (isAi) aiCheckTimeMax = kTuning.aiCheckTimeMax[size_t(play.ModeIndex())];
}

void CatBoxMg::Update() {
  // One bite's sound at a time, for as long as the mouth is open.
  if (catState == ECatState::Eat && audioSource && !audioSource->isPlaying()) audioSource->Play();
  // The target is picked before the move, so a new choice already counts in this frame.
  OnAi();
  OnAiMove();
  if (isAi) return;
  const eng::Input& input = eng::Engine::Get().input();
  // With several fingers in one half, the last one in the list decides where the cat stands.
  for (const eng::Touch& touch : input.touches()) OnMouseMove(touch.position);
  if (input.GetMouseButton()) OnMouseMove(input.mousePosition());
  OnKeys();
}

void CatBoxMg::OnMouseMove(eng::Vec2 screenPoint) {
  if (isAi || dp::TapsBySide::IsRedHalf(screenPoint) != isRed) return;
  SetPoint(screenPoint);
}

void CatBoxMg::SetPoint(eng::Vec2 screenPoint) {
  eng::Node* parent = parentRt ? parentRt.get() : catBoxRt->parent();
  SetX(parent->InverseTransformPoint(screenPoint).x);
}

void CatBoxMg::SetX(float x) {
  eng::Vec2 at = catBoxRt->localPosition();
  at.x = std::clamp(x, -kTuning.maxX, kTuning.maxX);
  catBoxRt->SetLocalPosition(at);
}

// Keys steer along the screen as both players see it at one keyboard: blue's box is turned
// round, so its left is the screen's right.
void CatBoxMg::OnKeys() {
  const int dir = dp::PlayerKeys::Arrows(isRed).x * (isRed ? 1 : -1);
  if (dir == 0) return;
  SetX(catBoxRt->localPosition().x + float(dir) * kTuning.keyMoveSpeed * eng::Engine::Get().time().deltaTime());
}

void CatBoxMg::OnContact(eng::Collider& other) {
  if (other.node()->name().find("fushBox") == std::string::npos) return;
  auto* fish = other.node()->GetComponent<CatFushBoxMg>();
  // Each box's fish pass the other cat's mouth outside its half too, unseen: a cat eats
  // only its own side's fish.
  if (!fish || fish->isRed != isRed) return;
  OnEat(*fish);
}

void CatBoxMg::OnEat(CatFushBoxMg& fish) {
  // Bites on every contact, even while the mouth is open, so the fish keeps shrinking as it falls.
  // The opening below happens once per bite cycle and later contacts do not prolong it.
  fish.OnCatTrigger();
  if (catState == ECatState::Eat) return;
  catState = ECatState::Eat;
  if (headImg) headImg->SetPicture(HeadSprite(true));
  // OnIdle can also be called from outside, which leaves the old wait running; unless stopped, it
  // would shut the newly opened mouth too early.
  StopRoutine(CDelayIdle);
  CDelayIdle = StartRoutine(DelayIdle());
}

eng::Routine CatBoxMg::DelayIdle() {
  co_await eng::WaitSeconds{kTuning.closeMouthTime};
  OnIdle();
}

void CatBoxMg::OnIdle() {
  catState = ECatState::Idle;
  if (headImg) headImg->SetPicture(HeadSprite(false));
}

const std::string& CatBoxMg::HeadSprite(bool open) const {
  if (isRed) return open ? headSprRedOpen : headSprRed;
  return open ? headSprBlueOpen : headSprBlue;
}

void CatBoxMg::OnAi() {
  if (!isAi || !Playing()) return;
  aiCheckTime += eng::Engine::Get().time().deltaTime();
  if (aiCheckTime < aiCheckTimeMax) return;
  aiCheckTime = 0;
  CatGameMg* game = CatGameMg::Instance.get();
  CatFushBoxMg* fish = game ? game->GetBlueFushBoxMinMg() : nullptr;
  // With no fish to catch the cat heads back to the middle. The target then stays as it is until
  // the next check.
  aiTragetX = fish ? fish->catFushBoxRt->anchoredPosition().x : 0;
}

void CatBoxMg::OnAiMove() {
  if (!isAi || !Playing()) return;
  const float x = catBoxRt->localPosition().x;
  if (std::fabs(aiTragetX - x) < kTuning.aiSnap) {
    SetX(aiTragetX);
    return;
  }
  const float step = aiMoveSpeed * eng::Engine::Get().time().deltaTime();
  // The min and max stop the step at the target. At 500 units a second a 1/60 s frame allows about
  // 8.3, so a target 6 away is reached and not overshot.
  SetX(aiTragetX > x ? std::min(aiTragetX, x + step) : std::max(aiTragetX, x - step));
}

}  // namespace CatGame
