/*
 * Moves a fish down its box, shortens it as it is bitten and turns the eaten length into points.
 * Init prepares it for a fall and must come before anything else. After that there are two ways
 * out, being bitten down to nothing in SetHeight or falling below zero in OnMove, and both meet in
 * OnRemove, whose flag lets the fish score once.
 */
#include "games/cat/CatFushBoxMg.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "games/cat/CatGameMg.h"
#include "games/cat/CatTuning.h"

namespace CatGame {

void CatFushBoxMg::Init(int height, bool red, int speed, eng::Vec2 point) {
  eng::Node* n = catFushBoxRt.get();
  // A fish taken for another fall still carries the flag from its last exit; left set, bites and
  // scoring would both be ignored.
  leaving_ = false;
  isRed = red;
  moveSpeed = speed;
  n->SetActive(true);
  if (headRt) headRt->SetActive(true);
  n->SetLocalScale(1);
  n->SetLocalRotation(0);
  n->SetAnchoredPosition(point);
  SetHeight(height);
  defultHeight = height;
  const auto& spr = red ? sprListRed : sprListBlue;
  if (headImg) headImg->SetPicture(spr[0]);
  if (bodyImg) bodyImg->SetPicture(spr[1]);
  if (tailImg) tailImg->SetPicture(spr[2]);
}

void CatFushBoxMg::SetHeight(int height) {
  if (height <= kTuning.fushGone) {
    // Cleared before OnRemove, which then counts the whole length as eaten.
    height_ = 0;
    catFushBoxRt->SetSize({kTuning.fushWidth, 0});
    OnRemove();
    return;
  }
  height_ = height;
  const float h = float(height);
  catFushBoxRt->SetSize({kTuning.fushWidth, h});
  if (bodyRt) bodyRt->SetSize({kTuning.fushWidth, h - kTuning.fushEnd});
  // Set again so it follows the bottom edge, which moved with the new length.
  if (headRt) headRt->SetAnchoredPosition({0, 0});
  if (box2d) {
    box2d->SetSize({kTuning.fushWidth, h});
    // The node's position is the top of the column, so the collider's centre lies half a length
    // below it: a length of 300 gives -150.
    box2d->SetOffset({0, -std::floor(h / 2)});
  }
}

float CatFushBoxMg::Y() const { return catFushBoxRt->anchoredPosition().y; }

void CatFushBoxMg::OnCatTrigger() {
  if (leaving_ || !catFushBoxRt->activeSelf()) return;
  if (headRt) headRt->SetActive(false);
  // Halves to even, as the length is a whole number of units; a bite never lengthens it.
  const int left = int(std::nearbyint(Y() - kTuning.mouthY));
  // With the top 240 above the mouth line, 240 is left. While the head is still above the line the
  // result exceeds the length and nothing is cut.
  if (left < height_) SetHeight(left);
}

void CatFushBoxMg::OnMove() {
  if (!catFushBoxRt->activeSelf()) return;
  eng::Vec2 at = catFushBoxRt->anchoredPosition();
  at.y -= float(moveSpeed) * eng::Engine::Get().time().deltaTime();
  catFushBoxRt->SetAnchoredPosition(at);
  if (at.y < 0) OnRemove();
}

void CatFushBoxMg::OnRemove() {
  if (leaving_) return;
  leaving_ = true;
  // Made at 300 with 120 left, 180 is divided by scoreUnit and rounded. A result under
  // minEatenScore is replaced by minScore.
  const int eaten = int(std::nearbyint(float(defultHeight - height_) / kTuning.scoreUnit));
  const int score = eaten >= kTuning.minEatenScore ? eaten : kTuning.minScore;
  catFushBoxRt->SetActive(false);
  if (CatGameMg* game = CatGameMg::Instance.get()) game->OnGarde(isRed, score);
}

}  // namespace CatGame
