/*
 * Steers one dragon, puts gates through its power and plays its part in the fight. On each update
 * of a started game the computer's choice comes first, then movement, then taps and keys. Input
 * and the computer only set the wanted lane; OnMovePoint carries the dragon there as the game's
 * phase allows. Power changes go through SetFightNum, which keeps the label and, while running,
 * the size class in step. In the fight the game calls FightStep until one side runs out, then Lose
 * or Win.
 */
#include "games/roadwar/LongBoxMg.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/GameMg.h"
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "games/roadwar/BuffMg.h"
#include "games/roadwar/RoadWarGameMg.h"
#include "games/roadwar/RoadWarTemplate.h"
#include "util/GameEvent.h"
#include "util/PlayerKeys.h"
#include "util/Sides.h"
#include "util/TapsBySide.h"

namespace RoadWarGame {
namespace {
const char* RunAni(ELongType t) {
  switch (t) {
    case ELongType::small: return "roadwar_small_sun";
    case ELongType::secondary: return "roadwar_secondary_sun";
    case ELongType::big: return "roadwar_big_sun";
  }
  return "roadwar_small_sun";
}

float Time() { return eng::Engine::Get().time().deltaTime(); }
}  // namespace

void LongBoxMg::Awake() {
  auto& gm = dp::GameMg::Instance();
  isAi = !isRed && gm.PkType == dp::EPKType::AI;
  if (isAi) aiSelectBigGain = kTuning.aiSelectBigGain[size_t(gm.ModeIndex())];
  SetFightNum(0);
  SetLongState(ELongState::Roar);
}

void LongBoxMg::Init() {
  if (longRt) longRt->SetAnchoredPosition(kTuning.longStart);
  longPoint_ = ELongPoint::left;
  // The size is reset before the state, so a dragon coming from another state starts the small run
  // clip and not that of its last size.
  SetLongType(ELongType::small);
  SetLongState(ELongState::Run);
  buffIndex = -1;
  SetFightNum(0);
  aiSelect = false;
}

void LongBoxMg::PlayAni(ELongState state) {
  if (!animator || state == ELongState::Idle) return;
  std::string name;
  switch (state) {
    case ELongState::Run: name = RunAni(longType_); break;
    case ELongState::Attack: name = "roadwar_big_attack"; break;
    case ELongState::Roar: name = "roadwar_big_roar"; break;
    case ELongState::Die: name = "roadwar_big_die"; break;
    case ELongState::Idle: return;
  }
  animator->Play(name + "_" + dp::Sides::Name(isRed));
}

void LongBoxMg::SetLongState(ELongState s) {
  if (s == longState_) return;
  longState_ = s;
  PlayAni(s);
}

void LongBoxMg::SetFightNum(int power) {
  fight_ = power;
  // Power sets the size class only during the run. In the fight the state is Attack, so a big
  // dragon keeps its size while its power drains away.
  if (longState_ == ELongState::Run) {
    if (power >= kTuning.bigPower) SetLongType(ELongType::big);
    else if (power >= kTuning.secondaryPower) SetLongType(ELongType::secondary);
    else SetLongType(ELongType::small);
  }
  if (fightTxt) fightTxt->SetText(std::to_string(power));
}

void LongBoxMg::SetLongType(ELongType t) {
  const bool changed = t != longType_;
  longType_ = t;
  if (longRt) longRt->SetLocalScale(kTuning.longScale[size_t(t)]);
  if (changed && longState_ == ELongState::Run) PlayAni(ELongState::Run);
}

void LongBoxMg::PlaySound(ERoadSoundName name) {
  if (audioSource && game) audioSource->PlayOneShot(game->GetSoundClip(name));
}

void LongBoxMg::Update() {
  if (!dp::GameMg::Instance().IsGameStart()) return;
  OnAi();
  OnMovePoint(Time());
  ReadTaps();
}

void LongBoxMg::ReadTaps() {
  if (isAi) return;
  // Fingers and the mouse choose the lane under them.
  for (const dp::SideTap& tap : dp::TapsBySide(eng::Engine::Get().input()).taps())
    if (tap.pointed) onMouseClick(tap.point);
  // The side's left and right keys choose the lane on that side of the screen as seen from
  // the keyboard; blue's road is turned round, so its screen-left lane is its own right.
  const auto& input = eng::Engine::Get().input();
  const auto& keys = dp::PlayerKeys::For(isRed);
  const bool left = input.GetKeyDown(keys.left), right = input.GetKeyDown(keys.right);
  // Both keys going down in the same frame cancel out. For red, left gives true == true and so the
  // left lane; for blue, left gives true == false and so the right lane.
  if (left != right) SetLongPoint(left == isRed ? ELongPoint::left : ELongPoint::right);
}

ELongPoint LongBoxMg::LaneAt(eng::Vec2 screenPoint) const {
  eng::Node* road = longRt ? longRt->parent() : nullptr;
  if (!road) return longPoint_;
  // In the road's own space blue's half turn is already undone, so one test serves both sides; a
  // point exactly on the middle line counts as right.
  return road->InverseTransformPoint(screenPoint).x < 0 ? ELongPoint::left : ELongPoint::right;
}

void LongBoxMg::onMouseClick(eng::Vec2 screenPoint) {
  if (isAi || dp::TapsBySide::IsRedHalf(screenPoint) != isRed) return;
  SetLongPoint(LaneAt(screenPoint));
}

void LongBoxMg::OnBeginDrag(eng::PointerEventData& e) { _startTouchPos = e.pressPosition; }

void LongBoxMg::OnEndDrag(eng::PointerEventData& e) {
  if (isAi || !dp::GameMg::Instance().IsGameStart()) return;
  eng::Node* road = longRt ? longRt->parent() : nullptr;
  if (!road) return;
  // Both ends are compared in road space, so a swipe follows the dragon's road and not the screen.
  // Equal x values leave the lane as it is.
  const float from = road->InverseTransformPoint(_startTouchPos).x;
  const float to = road->InverseTransformPoint(e.position).x;
  _dragDir = to > from ? E_DragDir::Right : to < from ? E_DragDir::Left : E_DragDir::None;
  if (_dragDir == E_DragDir::Right) SetLongPoint(ELongPoint::right);
  if (_dragDir == E_DragDir::Left) SetLongPoint(ELongPoint::left);
}

void LongBoxMg::OnMovePoint(float dt) {
  if (!longRt || !game) return;
  eng::Vec2 p = longRt->anchoredPosition();
  const float step = kTuning.LongSpeed * dt;
  switch (game->RoadGameType) {
    case ERoadGameType::eat:
      // Stops exactly on the lane, however long the frame.
      if (longPoint_ == ELongPoint::right && p.x < kTuning.laneX) p.x = std::min(p.x + step, kTuning.laneX);
      if (longPoint_ == ELongPoint::left && p.x > -kTuning.laneX) p.x = std::max(p.x - step, -kTuning.laneX);
      break;
    case ERoadGameType::fightRun:
      // Drifts to the middle of the road; clamping at 0 stops a long frame from carrying the
      // dragon past it, and within fightSnapX it is put at 0 outright.
      if (p.x > kTuning.fightSnapX) p.x = std::max(p.x - step, 0.f);
      else if (p.x < -kTuning.fightSnapX) p.x = std::min(p.x + step, 0.f);
      else p.x = 0;
      if (p.y >= kTuning.fightY) {
        if (isRed) game->StartFight();
      } else {
        p.y = std::min(p.y + kTuning.RoadSpeed * dt, kTuning.fightY);
      }
      break;
    case ERoadGameType::fight:
    case ERoadGameType::end: return;
  }
  longRt->SetAnchoredPosition(p);
}

void LongBoxMg::OnTriggerEnter(eng::Collider& other) {
  eng::Node* n = other.node();
  if (!n || n->name().find("buff") == std::string::npos || !dp::GameMg::Instance().IsGameStart()) return;
  BuffMg* buff = n->GetComponent<BuffMg>();
  // Both gates of a pair carry the same Index, so a dragon that touches the two while changing
  // lane takes only the first.
  if (!buff || buff->IsRed != isRed || buff->Index == buffIndex) return;
  PlaySound(ERoadSoundName::roadwar_sound_trigger);
  buffIndex = buff->Index;
  SetFightNum(buff->Buff.Apply(fight_));
  dp::GameEvent(kGameName, "gate_taken", dp::Sides::Name(isRed),
                {{"pair", buff->Index}, {"gate", buff->Buff.Label()}, {"power", fight_}});
  buff->OnRemove();
}

void LongBoxMg::OnAi() {
  // While a choice is pending, a newer pair waits in BuffDataArr. Taking a pair clears it, so none
  // is weighed twice.
  if (!isAi || aiSelect || !game || !game->BuffDataArr) return;
  aiSelect = true;
  const BuffPair pair = *game->BuffDataArr;
  game->BuffDataArr.reset();
  // The gates need this long from where they appear to the dragon; the lane change must be
  // over before they arrive.
  const float trip = (kTuning.buffStartY - (kTuning.longStart.y - kTuning.boxSize.y / 2) -
                      (kTuning.buffColliderSize.y + kTuning.longColliderSize.y) / 2) / kTuning.RoadSpeed;
  const float cross = 2 * kTuning.laneX / kTuning.LongSpeed;
  // The outer max keeps the range valid when the road leaves too little time. With a trip of 3, a
  // crossing of 0.5 and a margin of 0.25, for example, the limit would be 2.25 before the two
  // tuning bounds apply.
  const float latest = std::max(kTuning.aiDelayMin, std::min(kTuning.aiDelayMax, trip - cross - kTuning.aiArriveMargin));
  const float delay = eng::Engine::Get().random().RangeFloat(kTuning.aiDelayMin, latest);
  StartRoutine(delayAiC(pair[0].Apply(fight_), pair[1].Apply(fight_), delay));
}

eng::Routine LongBoxMg::delayAiC(int leftResult, int rightResult, float delay) {
  co_await eng::WaitSeconds{delay};
  const bool better = eng::Engine::Get().random().RangeFloat(0, 1) < aiSelectBigGain;
  const bool rightIsBetter = rightResult >= leftResult;
  // Four cases fold into one comparison: a better pick goes right if right is better, a worse pick
  // goes right if left is better. Equal results count right as the better one.
  SetLongPoint(better == rightIsBetter ? ELongPoint::right : ELongPoint::left);
  dp::GameEvent(kGameName, "ai_lane", better ? "better" : "worse");
  aiSelect = false;
}

bool LongBoxMg::FightStep() {
  if (audioSource && !audioSource->isPlaying()) PlaySound(ERoadSoundName::roadwar_sound_attack);
  SetFightNum(fight_ - kTuning.fightStep);
  return fight_ > 0;
}

void LongBoxMg::Lose() {
  SetLongState(ELongState::Die);
  dp::GameEvent(kGameName, "dragon_died", dp::Sides::Name(isRed));
}

void LongBoxMg::Win() { StartRoutine(Celebrate()); }

// OnGarde waits for roarTime, so the score and the end of the game come after the roar.
eng::Routine LongBoxMg::Celebrate() {
  PlaySound(ERoadSoundName::roadwar_sound_roar);
  SetLongState(ELongState::Roar);
  co_await eng::WaitSeconds{kTuning.roarTime};
  if (game) game->OnGarde(isRed);
  SetLongState(ELongState::Idle);
}

}  // namespace RoadWarGame
