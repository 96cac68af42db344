/*
 * Flies one pooled shell and settles what its contacts do. Init places it and restarts its trail,
 * FixedUpdate moves it only while play is on, Update records the path that OnDraw turns into a
 * fading tail, and OnTriggerEnter tells tanks, shells and stones apart by node name. The node's
 * active state doubles as the pool flag: Remove clears it, and later contacts are then ignored.
 */
#include "games/tank/TankBulletMg.h"

#include <string_view>

#include "core/GameMg.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "games/tank/TankGameMg.h"
#include "games/tank/TankGeometry.h"
#include "games/tank/TankMg.h"
#include "games/tank/TankTuning.h"
#include "util/Heading.h"
#include "util/Palette.h"

namespace TankGame {
namespace {
bool NameHas(const eng::Node* n, std::string_view word) { return n && n->name().find(word) != std::string::npos; }
}  // namespace

TankBulletMg::TankBulletMg() : speed(kTuning.speed) {}

bool TankBulletMg::InFlight() const { return node()->activeInHierarchy(); }

eng::Vec2 TankBulletMg::ArenaPoint() const { return TankGameMg::ArenaPointOf(node()); }

void TankBulletMg::Init(bool red, eng::Vec2 point, eng::Vec2 path) {
  isRed = red;
  pointV2 = point;
  pathV2 = path.Normalized();
  node()->SetActive(true);
  if (eng::Node* arena = TankGameMg::Arena()) node()->SetPosition(arena->TransformPoint(point));
  node()->SetLocalRotation(dp::HeadingOf(pathV2));
  if (bulletImg) bulletImg->SetPicture(red ? sprRed : sprBlue);
  // The offset is worked out from the local rotation, so this has to come after the rotation is
  // set.
  if (shadowRt) shadowRt->SetLocalPosition(Geometry::ShadowOffset(node()->localRotation(), kTuning.bulletShadowOffset));
  // Dropping the previous flight's points keeps the tail from stretching from there to the new
  // firing point.
  trail_.assign(1, point);
  if (body) body->SetVelocity(pathV2 * speed);
}

void TankBulletMg::Remove() {
  // When two shells meet, both may hear the contact and each removes both; this check lets each
  // shell pop only once.
  if (!node()->activeSelf()) return;
  if (TankGameMg* game = TankGameMg::Instance()) game->AddTriggerAni(ArenaPoint());
  node()->SetActive(false);
}

// The body flies the shell, so a long frame moves it in the same small steps as a short one
// and no contact is skipped.
void TankBulletMg::FixedUpdate() {
  if (body) body->SetVelocity(dp::GameMg::Instance().IsGameStart() ? pathV2 * speed : eng::Vec2{});
}

void TankBulletMg::Update() {
  if (!dp::GameMg::Instance().IsGameStart()) return;
  trail_.push_back(ArenaPoint());
  if (int(trail_.size()) > kTuning.trailPoints) trail_.erase(trail_.begin());
}

void TankBulletMg::OnTriggerEnter(eng::Collider& other) {
  if (!node()->activeSelf()) return;
  eng::Node* hit = other.node();
  if (NameHas(hit, "TankBox")) {
    TankMg* tank = hit->GetComponentInParent<TankMg>();
    if (!tank || tank->isRed == isRed) return;  // shells pass through their own tank
    tank->OnHurt();
    Remove();
    // isRed is the shooter's side, so the side that was hurt is its opposite.
    if (TankGameMg* game = TankGameMg::Instance()) game->OnGarde(!isRed);
  } else if (NameHas(hit, "bullet")) {
    // Both shells go at once, whichever of the two hears the contact first.
    if (auto* shell = hit->GetComponent<TankBulletMg>()) shell->Remove();
    Remove();
  } else if (NameHas(hit, "Stone")) {
    Remove();
  }
}

void TankBulletMg::OnDraw(eng::DrawList& list) {
  eng::Node* arena = TankGameMg::Arena();
  if (!arena || trail_.size() < 2) return;
  std::vector<eng::Vec2> points;
  points.reserve(trail_.size());
  // Newest point first, so the tail is strongest at the shell and fades backwards. Points are
  // stored in arena units and converted at each draw because the shell's own node keeps moving.
  for (auto it = trail_.rbegin(); it != trail_.rend(); ++it)
    points.push_back(node()->InverseTransformPoint(arena->TransformPoint(*it)));
  const eng::Color c = isRed ? dp::Palette::RedLight : dp::Palette::BlueLight;
  list.Trail(points, kTuning.bulletSize.x * 0.8f, 2, c.WithAlpha(0.75f), c.WithAlpha(0));
}

}  // namespace TankGame
