/*
 * Each physics step turns a person's input or the computer's chosen target into a velocity and a
 * heading, while trigger callbacks switch the shepherd between empty-handed and carrying. PickUp
 * and Drop change catchAnimalsGo, RoleState and MoveSpeed together, and the next step reads them
 * for its speed, its clip and the computer's target. Init has to come before the first step in
 * play, because the steps use RoleRt unchecked.
 */
#include "games/catchanimals/RoleMg.h"

#include <algorithm>
#include <cmath>

#include "core/GameMg.h"
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "engine/ui/Joystick.h"
#include "games/catchanimals/AnimalBaseMg.h"
#include "games/catchanimals/CatchAnimalsGameMg.h"
#include "games/catchanimals/CatchAnimalsTuning.h"
#include "util/Heading.h"
#include "util/PlayerKeys.h"
#include "util/Sides.h"

namespace CatchAnimalsGame {
namespace {
bool Playing() { return dp::GameMg::Instance().IsGameStart(); }
bool Has(const std::string& name, const char* part) { return name.find(part) != std::string::npos; }
bool IsWall(const std::string& name) { return Has(name, "floor") || Has(name, "house"); }
const char* AniName(ECatchAnimalsAniName a) {
  switch (a) {
    case ECatchAnimalsAniName::Idle: return "Idle";
    case ECatchAnimalsAniName::Run: return "Run";
    case ECatchAnimalsAniName::Catch: return "Catch";
    case ECatchAnimalsAniName::CatchIdle: return "Catch_Idle";
  }
  return "Idle";
}
}  // namespace

void RoleMg::Init(bool red, bool ai, eng::Joystick* stick) {
  IsSelf = red;
  IsAI = ai;
  Joystick = stick;
  if (!RoleRt) RoleRt = node();
  catchAnimalsGo.Reset();
  ShowCarried();
  if (TipsIco) TipsIco->SetActive(false);
  MoveSpeed = Speed(0);
  RoleState = ECatchAnimalsRoleState::Idle;
  RoleRt->SetLocalPosition(red ? kTuning.redStart : kTuning.blueStart);
  // Heading 0 faces up and 180 down, so each shepherd starts facing the middle of the field.
  RoleRt->SetLocalRotation(red ? 0.f : 180.f);
  PlayAni(ECatchAnimalsAniName::Idle);
  if (!ai) return;
  PlayAni(ECatchAnimalsAniName::Run);
  aiStayTimeMax = kTuning.aiStayTimeMax[size_t(dp::GameMg::Instance().ModeIndex())];
}

eng::Vec2 RoleMg::Position() const { return RoleRt->localPosition(); }

void RoleMg::FixedUpdate() {
  if (!Playing()) {
    // Without this the body would coast on the last velocity it was given.
    if (Rd2) Rd2->SetVelocity({0, 0});
    return;
  }
  const float dt = eng::Engine::Get().time().deltaTime();
  addFoodPrintTime += dt;
  if (IsAI) AiStep(dt);
  else PersonStep(dt);
}

void RoleMg::PersonStep(float dt) {
  // A held stick wins over the keys, even when it is centred.
  eng::Vec2 dir = Joystick && Joystick->held() ? Joystick->direction() : eng::Vec2{};
  bool steering = Joystick && Joystick->held();
  if (!steering) {
    const auto keys = dp::PlayerKeys::Arrows(IsSelf);
    dir = {float(keys.x), float(keys.y)};
    steering = keys.x != 0 || keys.y != 0;
  }
  // Only the direction counts: a half-pushed stick runs at full speed, and diagonal keys (1, 1)
  // become about (0.71, 0.71). The length check keeps a zero vector from being normalized.
  dir = dir.Length() <= 0.00001f ? eng::Vec2{} : dir.Normalized();
  const eng::Vec2 velocity = dir * BodySpeed(MoveSpeed, dt);
  if (Rd2) Rd2->SetVelocity(velocity);
  FootPrint(velocity);
  if (!steering || dir.LengthSq() == 0) {
    // A centred stick turns nothing.
    PlayAni(Carrying() ? ECatchAnimalsAniName::CatchIdle : ECatchAnimalsAniName::Idle);
    return;
  }
  PlayAni(Carrying() ? ECatchAnimalsAniName::Catch : ECatchAnimalsAniName::Run);
  RoleRt->SetLocalRotation(dp::TurnToward(RoleRt->localRotation(), dp::HeadingOf(dir), dt * RotationSpeed));
}

void RoleMg::AiStep(float dt) {
  aiBeStayTime += dt;
  // Drop sets this timer back to 0, so the computer stands still for aiStayTimeMax after each
  // delivery.
  if (aiBeStayTime < aiStayTimeMax) {
    if (Rd2) Rd2->SetVelocity({0, 0});
    PlayAni(ECatchAnimalsAniName::Idle);
    return;
  }
  CatchAnimalsGameMg* game = CatchAnimalsGameMg::Instance.get();
  if (!game) return;
  eng::Vec2 target;
  if (AnimalBaseMg* carried = catchAnimalsGo.get()) {
    // Sheep go to the computer's own pen to score, bombs to red's pen.
    target = carried->IsSheep() ? kTuning.aiOwnPen : kTuning.aiRedPen;
    PlayAni(ECatchAnimalsAniName::Catch);
  } else {
    PlayAni(ECatchAnimalsAniName::Run);
    AnimalBaseMg* nearest = game->NearestFreeAnimal(Position(), game->GardeVal() > 0);
    if (!nearest) {
      RoleState = ECatchAnimalsRoleState::Idle;
      PlayAni(ECatchAnimalsAniName::Idle);
      if (Rd2) Rd2->SetVelocity({0, 0});
      return;
    }
    target = nearest->Position();
  }
  const float wanted = AiHeading(target, dt);
  const float heading = dp::TurnToward(RoleRt->localRotation(), wanted, std::clamp(dt * RotationSpeed, 0.f, 1.f));
  RoleRt->SetLocalRotation(heading);
  // The velocity follows the heading already turned to, not the wanted one, so the computer walks
  // in curves.
  const eng::Vec2 velocity = dp::HeadingForward(heading) * BodySpeed(MoveSpeed, dt);
  if (Rd2) Rd2->SetVelocity(velocity);
  FootPrint(velocity);
}

// The computer walks straight at its target; a fence in the way would hold it for ever, so
// when it has hardly moved for a while it walks along the obstacle for a moment, each time
// the other way round.
float RoleMg::AiHeading(eng::Vec2 target, float dt) {
  const float straight = dp::HeadingOf(target - Position());
  stuckTime_ += dt;
  if (detour_ > 0) detour_ -= dt;
  if (stuckTime_ >= kTuning.aiStuckTime) {
    // Free walking at 88 with a 1/60 s step is about 191 units a second, or 95 per half-second
    // check, so under 25 means blocked. A running detour is left to finish before a new one may
    // start.
    if (eng::Vec2::Distance(Position(), stuckFrom_) < kTuning.aiStuckDistance && detour_ <= 0) {
      detour_ = kTuning.aiDetourTime;
      // The sign starts at 1 and flips before use, so the first detour turns by -90 degrees and
      // the next by +90.
      detourSign_ = -detourSign_;
    }
    stuckTime_ = 0;
    stuckFrom_ = Position();
  }
  return detour_ > 0 ? straight + 90 * detourSign_ : straight;
}

// Prints are left only while the shepherd moves: a standing one would stamp one spot.
void RoleMg::FootPrint(eng::Vec2 velocity) {
  if (addFoodPrintTime < kTuning.footPrintTime) return;
  // The timer restarts even when standing, so the first print after a stop can come up to 0.25 s
  // late.
  addFoodPrintTime = 0;
  if (velocity.LengthSq() == 0) return;
  if (CatchAnimalsGameMg* game = CatchAnimalsGameMg::Instance.get())
    game->AddFootPrint(IsSelf, Position(), RoleRt->localRotation());
}

void RoleMg::PlayAni(ECatchAnimalsAniName name) {
  // Called every step, so a clip that is still playing must not be restarted; one that has
  // finished is played again.
  if (name == beAniState && roleAni && roleAni->IsPlaying()) return;
  beAniState = name;
  if (roleAni) roleAni->Play(std::string(dp::Sides::Name(IsSelf)) + "_" + AniName(name));
}

void RoleMg::OnTriggerEnter(eng::Collider& other) { OnTouch(other.node()->name(), other.node()); }
// Stay counts like enter, so an animal already in touch can be picked up once the hands are free.
void RoleMg::OnTriggerStay(eng::Collider& other) { OnTouch(other.node()->name(), other.node()); }

void RoleMg::OnTouch(const std::string& name, eng::Node* other) {
  CatchAnimalsGameMg* game = CatchAnimalsGameMg::Instance.get();
  if (!Playing() || !game || game->HasEnded()) return;
  if (!Carrying() && RoleState < ECatchAnimalsRoleState::CatchBigSheep && (Has(name, "Sheep") || Has(name, "boom"))) {
    if (auto* animal = other->GetComponent<AnimalBaseMg>()) PickUp(*animal);
    return;
  }
  // The enemy name contains the plain one, so the first test matches both pens; the second picks 1
  // for blue's pen or 0 for red's.
  if (Carrying() && Has(name, "houseTrigger")) Drop(Has(name, "houseTriggerEnemy") ? 1 : 0);
}

void RoleMg::PickUp(AnimalBaseMg& animal) {
  // Nothing is taken out of a pen, nor from the air on its way out of one.
  if (animal.AnimalState == EAnimalState::Fence || animal.AnimalState == EAnimalState::Catch) return;
  animal.PlayBleat();
  animal.OnCatch();
  catchAnimalsGo = &animal;
  if (animal.IsSheep()) {
    RoleState = animal.AnimalType == EAnimalType::BigSheep ? ECatchAnimalsRoleState::CatchBigSheep
                                                           : ECatchAnimalsRoleState::CatchSmallSheep;
    MoveSpeed = Speed(1);
    // A blink still running would toggle the same icon against the new one.
    StopRoutine(tips_);
    tips_ = StartRoutine(Tips());
  } else {
    RoleState = ECatchAnimalsRoleState::CatchBoom;
    // Entry 3 is 88, the same as running empty-handed, so a bomb does not slow the shepherd.
    MoveSpeed = Speed(3);
  }
  ShowCarried();
}

eng::Routine RoleMg::Tips() {
  // With 2 s and a 0.5 s blink the icon toggles four times, at 0, 0.5, 1 and 1.5 s.
  for (float t = 0; t < kTuning.tipsTime && Carrying(); t += kTuning.tipsBlink) {
    if (TipsIco) TipsIco->SetActive(!TipsIco->activeSelf());
    co_await eng::WaitSeconds{kTuning.tipsBlink};
  }
  if (TipsIco) TipsIco->SetActive(false);
}

void RoleMg::Drop(int pen) {
  // Taken before the reference is reset below, because OnDrop still needs the animal. That call
  // comes last, when the shepherd is already empty-handed.
  AnimalBaseMg* animal = catchAnimalsGo.get();
  CatchAnimalsGameMg* game = CatchAnimalsGameMg::Instance.get();
  RoleState = ECatchAnimalsRoleState::Idle;
  if (IsAI) aiBeStayTime = 0;
  catchAnimalsGo.Reset();
  ShowCarried();
  // The stopped routine never reaches its own last line, so the icon is hidden here.
  if (TipsIco) TipsIco->SetActive(false);
  StopRoutine(tips_);
  MoveSpeed = Speed(0);
  if (animal && game) game->OnDrop(*animal, pen);
}

void RoleMg::ShowCarried() {
  const AnimalBaseMg* a = catchAnimalsGo.get();
  if (BigSheepGo) BigSheepGo->SetActive(a && a->AnimalType == EAnimalType::BigSheep);
  if (SmallSheepGo) SmallSheepGo->SetActive(a && a->AnimalType == EAnimalType::SmallSheep);
  if (BoomGo) BoomGo->SetActive(a && a->AnimalType == EAnimalType::Boom);
}

void RoleMg::OnCollisionEnter(const eng::Collision& c) {
  if (!c.other || !IsWall(c.other->name())) return;
  // Counts touching walls, since several can be met at once in a corner; the faster turning lasts
  // until the last one is left.
  ++walls_;
  RotationSpeed = kTuning.roleWallRotationSpeed;
}

void RoleMg::OnCollisionExit(const eng::Collision& c) {
  if (!c.other || !IsWall(c.other->name()) || walls_ == 0) return;
  if (--walls_ == 0) RotationSpeed = kTuning.roleRotationSpeed;
}

}  // namespace CatchAnimalsGame
