/*
 * Decides at each check whether blue fires: first a random roll against the level's chance, then a
 * forecast for its targets. The forecast joins the player's aim line and flight time to the
 * target's own motion formula.
 */
#include "games/shoot/ShootAI.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "games/shoot/Player.h"
#include "games/shoot/ShootTarget.h"
#include "games/shoot/ShootTuning.h"

namespace ShootGame {

ShootAI::ShootAI(Player& bluePlayer, std::vector<eng::Ref<ShootTarget>> targets, int aiLevel)
    : AILevel(aiLevel), distance(kTuning.distance), shootRange(kTuning.shootRange), BluePlayer(bluePlayer),
      mShootTargets(std::move(targets)) {}

bool ShootAI::NeedShoot() {
  const size_t level = size_t(std::clamp(AILevel, 0, 2));
  // The roll is made per call, so more frequent checks mean more wild shots.
  if (eng::Engine::Get().random().RangeFloat(0, 1) <= shootRange[level]) return true;
  for (auto& target : mShootTargets) {
    if (!target) continue;
    eng::Node* n = target->node();
    const float y = n->position().y;
    const std::optional<float> x = BluePlayer.PosX(y);
    if (!x) continue;
    const float t = BluePlayer.ArriveTime({*x, y});
    // Where the target will be: its row's x at that time, seen from the screen.
    const eng::Vec2 local{target->PosXCalculate(t + target->currMoveTime), n->localPosition().y};
    // PosX works in world space, so the row's x must be converted too: on blue's turned side,
    // local 100 lies at -100.
    const float a = n->parent() ? n->parent()->TransformPoint(local).x : local.x;
    if (std::abs(*x - a) < distance) return true;
  }
  return false;
}

}  // namespace ShootGame
