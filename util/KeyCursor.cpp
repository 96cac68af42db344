/*
 * Steers a highlight per side over a list of spots that the caller passes in on each call. Read
 * turns this frame's key presses into Step and MoveTo, and Show decides visibility from the turn,
 * used_ and whether the spot is open. Both run Settle before relying on spot_, since spots may
 * have closed in the meantime. A spot is known by its index alone, so the list's order has to hold
 * between calls.
 */
#include "util/KeyCursor.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "util/Sides.h"

namespace dp {
namespace {
constexpr float kRimWidth = 12;

bool Valid(std::span<const CursorSpot> spots, int i) { return i >= 0 && i < int(spots.size()); }

// The average of the open spots only, so a cursor first appears among what is still in play.
eng::Vec2 Middle(std::span<const CursorSpot> spots) {
  eng::Vec2 sum;
  int open = 0;
  for (const CursorSpot& s : spots) {
    if (!s.open) continue;
    sum += s.at;
    ++open;
  }
  return open ? sum / float(open) : sum;
}
}  // namespace

KeyCursor* KeyCursor::Create(eng::Node* parent, const char* name, bool red, const SideKeys& keys, eng::Vec2 size,
                             float radius) {
  eng::Node* n = eng::Node::Create(name, parent);
  n->SetSize(size);
  // A rim in the side's colour with a soft glow around a lightly tinted patch: it reads on
  // light boards and around dark cards alike, and from either side of the device since it
  // has no up or down. Both parts are opaque, so the rim keeps its full colour.
  auto* rim = n->AddComponent<eng::Image>();
  rim->SetRoundRect(radius);
  rim->SetColor(Sides::Colour(red));
  rim->SetShadow({0, 0}, 28, Sides::Colour(red).WithAlpha(0.5f));
  rim->SetRaycastTarget(false);
  eng::Node* patch = eng::Node::Create("Patch", n);
  // Takes the rim off both sides: 250 becomes 226. The radius below shrinks by the same 12, which
  // keeps the rim equally wide round the corners, and stops at 0 for small radii.
  patch->SetSize(size - eng::Vec2{2, 2} * kRimWidth);
  auto* fill = patch->AddComponent<eng::Image>();
  fill->SetRoundRect(std::max(radius - kRimWidth, 0.f));
  fill->SetColor(eng::Color::Lerp(Palette::Paper, Sides::Colour(red), 0.16f));
  fill->SetRaycastTarget(false);
  auto* cursor = n->AddComponent<KeyCursor>();
  cursor->red_ = red;
  cursor->keys_ = keys;
  n->SetActive(false);
  return cursor;
}

int KeyCursor::Nearest(std::span<const CursorSpot> spots, eng::Vec2 to) {
  int best = -1;
  float bestDist = 0;
  for (int i = 0; i < int(spots.size()); ++i) {
    if (!spots[size_t(i)].open) continue;
    const float d = (spots[size_t(i)].at - to).LengthSq();
    // The margin keeps rounding noise from deciding between spots equally far away; the lower
    // index wins.
    if (best < 0 || d < bestDist - 1e-3f) best = i, bestDist = d;
  }
  return best;
}

int KeyCursor::Step(std::span<const CursorSpot> spots, int from, int dx, int dy) {
  if (!Valid(spots, from) || (dx == 0 && dy == 0)) return from;
  const eng::Vec2 dir = eng::Vec2{float(dx), float(dy)}.Normalized();
  const eng::Vec2 at = spots[size_t(from)].at;
  // Doubles as the mark for nothing found yet, which works because the loop skips from itself.
  int best = from;
  float bestScore = 0;
  for (int i = 0; i < int(spots.size()); ++i) {
    if (i == from || !spots[size_t(i)].open) continue;
    const eng::Vec2 d = spots[size_t(i)].at - at;
    const float along = eng::Vec2::Dot(d, dir);
    const float aside = std::abs(eng::Vec2::Cross(dir, d));
    // Drops spots behind or level with the start, and those more than 45 degrees off; the extra
    // 0.5 lets an exact diagonal through despite rounding.
    if (along < 1 || aside > along + 0.5f) continue;
    // Going right from {0, 0}, a spot at {100, 0} scores 100 and one at {60, 50} scores 60 + 100 =
    // 160, so the straight one wins though it is farther away.
    const float score = along + 2 * aside;
    if (best == from || score < bestScore - 1e-3f) best = i, bestScore = score;
  }
  return best;
}

void KeyCursor::MoveTo(int spot, std::span<const CursorSpot> spots) {
  if (spot == spot_ || !Valid(spots, spot)) return;
  spot_ = spot;
  // Kept beside the index so Settle can search from here even when the list has become too short
  // for spot_.
  lastAt_ = spots[size_t(spot)].at;
  eng::Node* n = node();
  n->SetLocalPosition(lastAt_);
  n->SetLocalRotation(spots[size_t(spot)].rotation);
  // A hidden cursor moves without a bounce; Show gives it one when it appears.
  if (n->activeSelf()) Bounce();
}

// A small bounce on each step and on appearing, so the eye follows the cursor.
void KeyCursor::Bounce() {
  // A punch still running would fight the new one and leave the scale off 1, so it is stopped and
  // the scale reset first.
  if (punch_) punch_->Kill();
  node()->SetLocalScale(1);
  punch_ = eng::tween::PunchScale(node(), {0.08f, 0.08f}, 0.18f, 4);
}

void KeyCursor::Settle(std::span<const CursorSpot> spots) {
  if (!used_ || (Valid(spots, spot_) && spots[size_t(spot_)].open)) return;
  const int next = Nearest(spots, lastAt_);
  // With no spot open the cursor stays where it was, and Show hides it.
  if (next < 0) return;
  spot_ = -1;
  MoveTo(next, spots);
}

int KeyCursor::Read(const eng::Input& input, std::span<const CursorSpot> spots) {
  const bool action = input.GetKeyDown(keys_.action);
  // Opposite keys pressed in the same frame cancel to 0.
  const int dx = int(input.GetKeyDown(keys_.right)) - int(input.GetKeyDown(keys_.left));
  const int dy = int(input.GetKeyDown(keys_.up)) - int(input.GetKeyDown(keys_.down));
  // Tested on the keys, not on dx and dy, so a cancelled pair still counts as the side's first
  // press.
  const bool any = action || input.GetKeyDown(keys_.right) || input.GetKeyDown(keys_.left) ||
                   input.GetKeyDown(keys_.up) || input.GetKeyDown(keys_.down);
  if (!any) return -1;
  if (!used_) {
    const int first = Nearest(spots, Middle(spots));
    // With nothing open used_ stays false, and a later press gets to be the first one.
    if (first < 0) return -1;
    used_ = true;
    MoveTo(first, spots);
    return -1;
  }
  Settle(spots);
  if (!Valid(spots, spot_) || !spots[size_t(spot_)].open) return -1;
  // One key at a time, so a diagonal press is two steps and never skips past the edge.
  int to = Step(spots, spot_, dx, 0);
  to = Step(spots, to, 0, dy);
  MoveTo(to, spots);
  // Read after the move, so a direction and the action key in one frame pick the spot just stepped
  // to.
  return action ? spot_ : -1;
}

void KeyCursor::Show(bool sidesTurn, std::span<const CursorSpot> spots) {
  Settle(spots);
  const bool visible = sidesTurn && used_ && Valid(spots, spot_) && spots[size_t(spot_)].open;
  // Acts on changes only, so the bounce plays once per appearance and not on each call.
  if (node()->activeSelf() == visible) return;
  node()->SetActive(visible);
  if (visible) Bounce();
}

void SideCursors::Read(std::span<const CursorSpot> spots, const std::function<bool(bool)>& mayAct,
                       const std::function<void(int)>& pick) {
  for (bool isRed : {true, false}) {
    KeyCursor* cursor = (isRed ? red : blue).get();
    // Asked for each side in turn, so blue's answer already reflects what red's pick did.
    if (!cursor || !mayAct(isRed)) continue;
    if (const int picked = cursor->Read(eng::Engine::Get().input(), spots); picked >= 0) pick(picked);
  }
}

void SideCursors::Show(std::span<const CursorSpot> spots, const std::function<bool(bool)>& mayAct) {
  for (bool isRed : {true, false})
    if (KeyCursor* cursor = (isRed ? red : blue).get()) cursor->Show(mayAct(isRed), spots);
}

}  // namespace dp
