/*
 * Keeps the bouts of a match: ClaimBout locks the bout for one side, OnGarde later adds the point
 * and either ends the match or resets for the next bout. GameFinsh is the lock between the two,
 * and RefreshGame releases it.
 */
#include "games/monkeyclimb/MonkeyJumpingGameMg.h"

#include <algorithm>

#include "core/GameBoxMg.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "games/monkeyclimb/MonkeyJumpingTemplate.h"
#include "games/monkeyclimb/MonkeyJumpingTuning.h"
#include "games/monkeyclimb/MonkeyMg.h"
#include "util/GameEvent.h"
#include "util/Sides.h"

namespace MonkeyJumping {

void MonkeyJumpingGameMg::InitData() { GameFinsh = false; }

void MonkeyJumpingGameMg::RefreshGame() {
  if (mMonkeyMgRed) mMonkeyMgRed->Init();
  if (mMonkeyMgBlue) mMonkeyMgBlue->Init();
  GameFinsh = false;
}

void MonkeyJumpingGameMg::PlaySound(bool isJump) {
  if (audioSource) audioSource->PlayOneShot(isJump ? audioClipJump : audioClipDown);
}

bool MonkeyJumpingGameMg::ClaimBout(bool isRed) {
  if (GameFinsh || HasEnded()) return false;
  GameFinsh = true;
  if (audioSource) audioSource->PlayOneShot(audioClipBanana);
  dp::GameEvent(kGameName, "top_reached", dp::Sides::Name(isRed));
  return true;
}

void MonkeyJumpingGameMg::OnGarde(bool isRedWin) {
  if (HasEnded()) return;
  OnGardeBase(isRedWin);
  if (eng::Node* badge = (isRedWin ? redBadge : blueBadge).get()) {
    eng::tween::Kill(badge, true);
    // Back to full size first, so a punch cut short doesn't leave the next one starting from a
    // swollen badge.
    badge->SetLocalScale(1.f);
    eng::tween::PunchScale(badge, {kTuning.badgePunch, kTuning.badgePunch}, 0.35f, 6, 0.5f);
  }
  const int red = GardeVal(), blue = GardeEnemyVal();
  // A level score plays on even at the target: 2-2 goes to another bout, 3-2 ends it if winBouts
  // is 2.
  if (red != blue && std::max(red, blue) >= kTuning.winBouts) {
    GameEnd();
    return;
  }
  RefreshGame();
  if (auto* host = dp::GameBoxMg::Instance()) host->RefreshGame();
}

}  // namespace MonkeyJumping
