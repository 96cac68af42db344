#include "games/pinball/BallMg.h"

#include <string>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "games/pinball/PinballGameMg.h"
#include "games/pinball/PinballTuning.h"
#include "util/Palette.h"
#include "util/Trail.h"

namespace PinballGame {
namespace {
bool Has(const std::string& name, const char* part) { return name.find(part) != std::string::npos; }
}  // namespace

void BallMg::Init(bool red, eng::Vec2 point, eng::Vec2 path) {
  isRed = red;
  pathV2 = path.Normalized();
  speed = kTuning.speed;
  if (ballRt) ballRt->SetLocalPosition(point);
  layerMask = PinballGameMg::Layer(red);
  node()->SetLayer(layerMask);
  if (!red && img && sprBlue) img->SetPicture(sprBlue);
  if (auto* trail = node()->GetComponent<dp::Trail>()) trail->SetColor(red ? dp::Palette::Red : dp::Palette::Blue);
  // Speeds are field units; the field may be drawn scaled, and bodies move in canvas units.
  worldScale_ = node()->parent() ? node()->parent()->WorldMatrix().Scale().x : 1;
  isMove = true;
  if (rb2D) rb2D->SetVelocity(pathV2 * speed * worldScale_);
  RestartRemoval();
}

void BallMg::Freeze() {
  isMove = false;
  removal_.Stop();
  // Out of the physics altogether: a collider left without its body would stand as a wall.
  if (auto* collider = node()->GetComponent<eng::Collider>()) collider->SetEnabled(false);
  if (rb2D) rb2D->SetEnabled(false);
}

void BallMg::FixedUpdate() {
  if (isMove && rb2D) rb2D->SetVelocity(pathV2 * speed * worldScale_);
}

void BallMg::OnCollisionEnter(const eng::Collision& collision) { OnContact(collision); }
void BallMg::OnCollisionStay(const eng::Collision& collision) { OnContact(collision); }

void BallMg::OnContact(const eng::Collision& collision) {
  if (!isMove || !collision.other) return;
  const std::string& name = collision.other->name();
  const bool box = Has(name, "numBox") || Has(name, "addBox");
  if (box) RestartRemoval();
  if (!box && !Has(name, "box")) return;
  if (Has(name, isRed ? "boxBottom" : "boxTop")) {
    End("wall");
    return;
  }
  // Only a ball heading into the surface turns: one that already turned away (two boxes at
  // once, or a contact that lasts a step) keeps going, so it never bounces back inside.
  if (eng::Vec2::Dot(pathV2, collision.normal) < 0) pathV2 = eng::Vec2::Reflect(pathV2, collision.normal).Normalized();
}

void BallMg::RestartRemoval() {
  removal_.Stop();
  removal_ = StartRoutine(Removal());
}

eng::Routine BallMg::Removal() {
  co_await eng::WaitSeconds{kTuning.ballLife};
  End("time");
}

void BallMg::End(const char* reason) {
  if (!isMove) return;
  isMove = false;
  removal_.Stop();
  const bool red = isRed;
  node()->SetActive(false);
  node()->Destroy();
  if (PinballGameMg* game = PinballGameMg::Instance()) game->IsSwitchRole(red, reason);
}

}  // namespace PinballGame
