/*
 * Plays one side: a button press, a key or the computer's decision becomes a shot, and hits
 * reported by the targets add to a running score. Initialize connects these inputs but leaves
 * GameRun false, so no shot leaves until GameRun is set elsewhere. Every source fires through
 * Shoot, which checks the state and the bullets. GameEnd disconnects the button, drops the
 * computer player and stops play.
 */
#include "games/shoot/Player.h"

#include <cmath>

#include "core/RunningGame.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "games/shoot/Ball.h"
#include "games/shoot/ShootAI.h"
#include "games/shoot/ShootGameMg.h"
#include "games/shoot/ShootTarget.h"
#include "games/shoot/ShootTemplate.h"
#include "games/shoot/ShootTuning.h"
#include "games/shoot/Shooter.h"
#include "games/shoot/ShootSounds.h"
#include "util/GameEvent.h"
#include "util/PlayerKeys.h"
#include "util/Sides.h"

namespace ShootGame {

Player::Player() = default;
Player::~Player() = default;

void Player::Initialize(bool blueIsAI, int aiLevel) {
  GameRun = false;
  if (isRed || !blueIsAI) {
    if (shootBtn)
      fireSubscription = shootBtn->onDown.Add([self = eng::Ref<Player>(this)] {
        if (self) self->Shoot();
      });
  } else {
    nextTime = 0;
    shootAI = std::make_unique<ShootAI>(*this, shootTargets, aiLevel);
  }
  // A second Initialize would attach another handler to each target, and every hit would then
  // count twice.
  for (auto& t : shootTargets)
    if (t)
      t->OnShootTarget.Add([self = eng::Ref<Player>(this)](int score) {
        if (self) self->OnAddScore(score);
      });
}

void Player::GameEnd() {
  if (shootBtn && fireSubscription) shootBtn->onDown.Remove(fireSubscription);
  fireSubscription = 0;
  shootAI.reset();
  GameRun = false;
}

void Player::Shoot() {
  if (!GameRun || !shooter || !shootAnchor) return;
  // Taken only after the checks above, so a press outside play costs no bullet.
  if (!shooter->TakeBullet()) return;
  ShootGameMg* game = dp::RunningGame<ShootGameMg>();
  if (game && game->sounds) game->sounds->PlayShoot();
  eng::Node* shot = eng::Engine::Get().resources().Instantiate(BallTamplate, shootParent ? shootParent.get() : node());
  if (shot) {
    shot->SetLocalScale(1.f);
    shot->SetPosition(shootAnchor->position());
    shot->SetRotation(shootAnchor->rotation());
    if (Ball* ball = shot->GetComponent<Ball>()) ball->isRed = isRed;
  }
  dp::GameEvent(kGameName, "shot", dp::Sides::Name(isRed));
  if (shooter->CurrBulletCount <= 0) nextTime = eng::Engine::Get().time().time() + kTuning.EmptyPause;
}

void Player::OnAddScore(int socre) {
  mSocre += socre;
  if (AddScoreAction) AddScoreAction(mSocre);
}

eng::Vec2 Player::ShootDir() const {
  if (!gun || !shootAnchor) return {};
  return (shootAnchor->position() - gun->position()).Normalized();
}

// Follows the aim line from the muzzle to the given height: from (500, 300) along (0.6, 0.8),
// height 700 is 500 units away, at x = 800. A nearly horizontal aim or a height behind the muzzle
// gives no value.
std::optional<float> Player::PosX(float worldPosY) const {
  if (!shootAnchor) return std::nullopt;
  const eng::Vec2 muzzle = shootAnchor->position();
  const eng::Vec2 dir = ShootDir();
  if (std::abs(dir.y) < 1e-4f) return std::nullopt;
  const float along = (worldPosY - muzzle.y) / dir.y;
  if (along < 0) return std::nullopt;
  return muzzle.x + dir.x * along;
}

float Player::ArriveTime(eng::Vec2 pos) const {
  if (!shootAnchor || ballSpeed <= 0) return 0;
  return eng::Vec2::Distance(shootAnchor->position(), pos) / ballSpeed;
}

void Player::Update() {
  if (!GameRun) return;
  const double now = eng::Engine::Get().time().time();
  if (shootAI) {
    if (now >= nextTime && shooter && shooter->CurrBulletCount > 0 && shootAI->NeedShoot()) {
      // Set before Shoot, which replaces it with the empty pause when the last bullet goes; the
      // other order would lose that pause.
      nextTime = now + kTuning.AiShotGap;
      Shoot();
    }
    return;
  }
  if (dp::PlayerKeys::ActionDown(isRed)) Shoot();
}

}  // namespace ShootGame
