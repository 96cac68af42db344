/*
 * Runs one side's rope as a cycle of three states: it swings in Idle, lengthens in Forward and
 * shortens in Back. Update steps whichever state is current, then lets the computer or the taps
 * start a shot. The claw calls back through the two functions set in Awake, and its first contact
 * turns Forward into Back. Once the rope is home, OnBack clears the claw and reports any catch to
 * the game.
 */
#include "games/miner/RopeMg.h"

#include <algorithm>
#include <cmath>

#include "core/GameMg.h"
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"
#include "games/miner/ClampMg.h"
#include "games/miner/SuperMinersGameMg.h"
#include "games/miner/SuperMinersTemplate.h"
#include "games/miner/SuperMinersTuning.h"
#include "util/GameEvent.h"
#include "util/Sides.h"
#include "util/TapsBySide.h"

namespace SuperMinersGame {

void RopeMg::Awake() {
  isAi = !isRed && dp::GameMg::Instance().VsAI();
  const size_t mode = size_t(std::clamp(dp::GameMg::Instance().ModeIndex(), 0, 2));
  aiGain = kTuning.aiGain[mode];
  aiDelayTime = kTuning.aiDelayTime[mode];
  rotationSpeed = kTuning.rotationSpeed;
  speed = kTuning.speed;
  isBuff = false;
  beSpeed = float(speed);
  beRotationSpeed = rotationSpeed;
  if (ClampMg* clamp = mClamp.get()) {
    clamp->triggerCallback = [this](EStoneType type) { OnTrrigerStone(type); };
    clamp->canCatch = [this] { return ropeState_ == ERopeState::Forward; };
  }
  SetLength(kTuning.ropeRest);
  // Needed although Idle is the initial state: entering it draws the computer's first shot, so
  // isAi and aiGain must be set by now.
  SetRopeState(ERopeState::Idle);
}

float RopeMg::Length() const { return ropeRt ? ropeRt->size().y : 0.f; }

void RopeMg::SetLength(float length) {
  if (!ropeRt) return;
  ropeRt->SetSize({ropeRt->size().x, length});
  if (ClampMg* clamp = mClamp.get()) clamp->node()->SetLocalPosition({0, -length});
}

void RopeMg::SetRopeState(ERopeState state) {
  ropeState_ = state;
  if (ClampMg* clamp = mClamp.get()) {
    if (state == ERopeState::Back) clamp->UpdateState(EClampState::Close);
    else if (state == ERopeState::Forward) clamp->UpdateState(EClampState::Open);
    else clamp->UpdateState(EClampState::Idle);
  }
  if (state == ERopeState::Idle && isAi) RefreshAi();
  PlayAni();
}

void RopeMg::PlayAni() {
  eng::Animator* a = animator.get();
  if (!a) return;
  const char* name = isRed ? "BA SHOU RED" : "BA SHOU BLUE";
  if (a->current() != name || !a->IsPlaying()) a->Play(name);
  a->speed = ropeState_ == ERopeState::Back ? 1.f : 0.f;
}

void RopeMg::OnClick() {
  // Several taps in one frame give one shot, since the first already leaves Idle.
  if (ropeState_ != ERopeState::Idle) return;
  if (audioSourceBar) audioSourceBar->Play();
  SetRopeState(ERopeState::Forward);
  beSpeed = isBuff ? kTuning.buffSpeed : float(speed);
  dp::GameEvent(kGameName, "shoot", dp::Sides::Name(isRed));
}

void RopeMg::OnTrrigerStone(EStoneType type) {
  if (ropeState_ != ERopeState::Forward) return;
  SetRopeState(ERopeState::Back);
  getStoneType = type;
  SetSpeed(type);
}

void RopeMg::SetSpeed(EStoneType type) {
  beSpeed = Kind(type).windSpeed * (isBuff ? kTuning.buffWindGain : 1.f);
}

void RopeMg::OnRotation() {
  if (ropeState_ != ERopeState::Idle || !ropeRt) return;
  // The remainder lies between -180 and 180, so 350 reads as -10 and can be compared with both
  // limits.
  float angle = std::remainder(ropeRt->localRotation(), 360.f);
  // The sign is set, not flipped, so a frame that overshoots the limit cannot reverse the swing
  // twice.
  if (angle >= kTuning.swingLimit) beRotationSpeed = -rotationSpeed;
  else if (angle <= -kTuning.swingLimit) beRotationSpeed = rotationSpeed;
  angle += float(beRotationSpeed) * eng::Engine::Get().time().deltaTime();
  ropeRt->SetLocalRotation(angle);
}

void RopeMg::OnForward() {
  if (ropeState_ != ERopeState::Forward) return;
  SetLength(Length() + beSpeed * eng::Engine::Get().time().deltaTime());
}

void RopeMg::OnBack() {
  if (ropeState_ != ERopeState::Back) return;
  const float length = Length() - beSpeed * eng::Engine::Get().time().deltaTime();
  if (length > kTuning.ropeRest) {
    SetLength(length);
    return;
  }
  SetLength(kTuning.ropeRest);
  SetRopeState(ERopeState::Idle);
  // Copied before the reset because the scoring below still needs it; idle here means the claw met
  // a wall and earns nothing.
  const EStoneType caught = getStoneType;
  getStoneType = EStoneType::idle;
  // The claw is cleared before the point is counted, so the end is tested on a field that no
  // longer holds the catch, and nothing cleared is looked at again.
  if (ClampMg* clamp = mClamp.get()) clamp->RemoveStone();
  if (caught == EStoneType::idle) return;
  // Counts from the next shot on: OnClick then uses buffSpeed and SetSpeed multiplies by
  // buffWindGain.
  if (caught == EStoneType::buff) isBuff = true;
  if (SuperMinersGameMg* g = game.get()) g->OnGarde(isRed, Kind(caught).points);
}

void RopeMg::RefreshAi() {
  beAiDelayTime = 0;
  // Drawn once per return to Idle: an aiGain of 0.4 makes about 40 % of the shots good ones.
  aiIsHit = eng::Engine::Get().random().RangeFloat(0, 1) < aiGain;
}

void RopeMg::onAi() {
  if (!isAi || ropeState_ != ERopeState::Idle || !ropeRt) return;
  if (beAiDelayTime < aiDelayTime) {
    beAiDelayTime += eng::Engine::Get().time().deltaTime();
    return;
  }
  auto& physics = eng::Engine::Get().physics();
  // The rope hangs along -y, hence the 90 degrees: a rotation of 0 casts along (0, -1), one of 90
  // along (1, 0).
  const float a = (ropeRt->rotation() - 90) * eng::kDeg2Rad;
  const eng::RayHit hit = physics.Raycast(ropeRt->position(), {std::cos(a), std::sin(a)}, kTuning.aiRayLength,
                                          physics.LayerMask({"Default"}), /*hitTriggers=*/true);
  if (!hit) return;
  const bool wall = hit.node->name() == "wall";
  // A good shot waits until the ray meets something other than a wall, a bad one until it meets a
  // wall.
  if (aiIsHit != wall) OnClick();
}

void RopeMg::KeepWinding() {
  if (ropeState_ == ERopeState::Idle || !audioSourceRope) return;
  if (!audioSourceRope->isPlaying()) audioSourceRope->Play();
}

void RopeMg::Update() {
  if (!dp::GameMg::Instance().IsGameStart() || !game || game->HasEnded()) return;
  OnRotation();
  OnForward();
  OnBack();
  onAi();
  const int taps = dp::TapsBySide(eng::Engine::Get().input(), /*blueIsAi=*/isAi).Count(isRed);
  for (int i = 0; i < taps; ++i) OnClick();
  KeepWinding();
}

void RopeMg::OnDraw(eng::DrawList& d) {
  const float length = Length();
  // Drawn first and 4 wider, so a darker edge of 2 shows on each side of the rope.
  d.Line({0, 0}, {0, -length}, kTuning.ropeWidth + 4, ropeColor * eng::Color(0.55f, 0.55f, 0.55f, 1));
  d.Line({0, 0}, {0, -length}, kTuning.ropeWidth, ropeColor);
}

}  // namespace SuperMinersGame
