/*
 * Moves a keyboard focus among a screen's controls by their boxes on the screen, clicks the
 * focused one and draws a ring around it. The focus is worked out on demand: focused() returns the
 * stored control while it is available and otherwise falls back to the start control. Move,
 * Activate, LateUpdate and the drawing all ask it, so they agree on the target. Back runs a
 * callback of its own, which may press a fixed control.
 */
#include "engine/ui/FocusNavigator.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/base/Trace.h"
#include "engine/input/EventSystem.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/ShapePath.h"

namespace eng {
namespace {
constexpr float kFlashSeconds = 0.18f;
constexpr float kPulseHz = 1.2f;

// The nearest clipping ancestor below stop: controls under the same one scroll together.
Node* MaskOf(Node* n, const Node* stop) {
  // The walk starts at the parent, so a mask on the control itself does not count. A null stop
  // lets it run up to the root.
  for (Node* p = n ? n->parent() : nullptr; p && p != stop; p = p->parent())
    if (p->GetComponent<RectMask>()) return p;
  return nullptr;
}

ScrollView* ScrollOf(Node* n) {
  for (Node* p = n ? n->parent() : nullptr; p; p = p->parent())
    if (auto* s = p->GetComponent<ScrollView>()) return s;
  return nullptr;
}
}  // namespace

void FocusNavigator::Add(Node* control) {
  if (control) controls_.push_back(control);
}

void FocusNavigator::AddChildrenOf(Node* container) {
  if (container) containers_.push_back(container);
}

void FocusNavigator::SetStart(Node* control) { start_ = control; }
void FocusNavigator::SetStart(std::function<Node*()> pick) { pickStart_ = std::move(pick); }

void FocusNavigator::SetAdjust(Node* control, std::function<void(int)> adjust) {
  if (control) adjusters_.emplace_back(control, std::move(adjust));
}

void FocusNavigator::SetBack(std::function<bool()> back) { back_ = std::move(back); }

void FocusNavigator::SetBackControl(Node* control) {
  Ref<Node> target = control;
  // The control is looked up at each call. If it is gone or unavailable, Press returns false and
  // so does Back().
  back_ = [this, target] { return Press(target.get()); };
}

std::vector<Node*> FocusNavigator::Controls() const {
  std::vector<Node*> out;
  // Children of containers come before single controls, whichever were registered first. This
  // order settles ties in Nearest and the last fallback in StartControl.
  for (auto& c : containers_)
    if (Node* box = c.get())
      for (auto& child : box->children()) out.push_back(child.get());
  for (auto& c : controls_)
    if (Node* n = c.get()) out.push_back(n);
  return out;
}

bool FocusNavigator::Available(Node* n) const {
  if (!n || n->IsDestroying() || !n->activeInHierarchy() || !CanvasGroup::AllowsInteraction(n)) return false;
  if (auto* b = n->GetComponent<Button>()) return b->IsInteractable();
  // A control with an adjuster can take the focus without a click handler; one that has neither a
  // Button nor an adjuster needs a handler.
  for (auto& [control, fn] : adjusters_)
    if (control == n) return true;
  return FindHandler<IPointerClickHandler>(n) != nullptr;
}

Node* FocusNavigator::StartControl() const {
  if (Node* s = start_.get(); Available(s)) return s;
  if (pickStart_)
    if (Node* s = pickStart_(); Available(s)) return s;
  for (Node* n : Controls())
    if (Available(n)) return n;
  return nullptr;
}

Node* FocusNavigator::focused() const {
  if (moved_ && Available(focus_.get())) return focus_.get();
  return StartControl();
}

void FocusNavigator::Focus(Node* control) {
  // A refused control leaves the earlier focus and moved_ as they were.
  if (!Available(control)) return;
  focus_ = control;
  moved_ = true;
}

FocusNavigator::Box FocusNavigator::ScreenBox(Node* n) {
  const Vec2 min = n->rectMin(), size = n->size();
  // Starts inside out, so the first corner sets both ends. All four corners are needed because a
  // rotated node can have its extremes at any of them.
  Box b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
  for (Vec2 corner : {min, min + Vec2{size.x, 0}, min + Vec2{0, size.y}, min + size}) {
    Vec2 p = n->TransformPoint(corner);
    b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
    b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
  }
  return b;
}

// One row: each centre lies within the other's height.
bool FocusNavigator::SameRow(const Box& a, const Box& b) {
  const float ca = a.centre().y, cb = b.centre().y;
  // One centre inside is enough. A button spanning 140 to 180 beside a panel spanning 0 to 200
  // shares its row: 160 lies in the panel, though the panel's centre, 100, misses the button.
  return (ca >= b.min.y && ca <= b.max.y) || (cb >= a.min.y && cb <= a.max.y);
}

Node* FocusNavigator::Nearest(Node* from, FocusMove move) const {
  const Box here = ScreenBox(from);
  const Vec2 c = here.centre();
  const bool across = move == FocusMove::Left || move == FocusMove::Right;
  const Node* mask = MaskOf(from, node());
  struct Candidate {
    Node* n;
    Box box;
    float along, side;  // distance in the move's direction, and across it
  };
  std::vector<Candidate> found;
  for (Node* n : Controls()) {
    if (n == from || !Available(n)) continue;
    // A control scrolled out of sight is reached only from its own list, which then scrolls.
    Box b = ScreenBox(n);
    if (MaskOf(n, node()) != mask && !RectMask::Reveals(n, b.centre())) continue;
    const Vec2 d = b.centre() - c;
    float along = 0;
    // Makes along positive for controls lying in the move's direction; y grows upwards here.
    switch (move) {
      case FocusMove::Left: along = -d.x; break;
      case FocusMove::Right: along = d.x; break;
      case FocusMove::Up: along = d.y; break;
      case FocusMove::Down: along = -d.y; break;
    }
    // Sideways moves keep only the same row, vertical ones only other rows. A control offset by
    // (120, 5) in the same row counts for Right with along 120 and side 5, but not for Up, though
    // it lies slightly higher.
    if (along <= 1 || SameRow(here, b) != across) continue;
    found.push_back({n, b, along, std::fabs(across ? d.y : d.x)});
  }
  if (found.empty()) return nullptr;
  if (across) {
    auto best = std::min_element(found.begin(), found.end(),
                                 [](const Candidate& a, const Candidate& b) { return a.along < b.along; });
    return best->n;
  }
  // The nearest row first, then the control in it nearest across (the earlier one on a tie).
  const Candidate* row = &found.front();
  for (const Candidate& f : found)
    if (f.along < row->along) row = &f;
  const Candidate* best = nullptr;
  // With candidates at along 100, side 80 and along 105, side 10 in one row, the second wins; one
  // at along 200, side 0 in a further row is ignored. best is set by the end, since row shares a
  // row with itself.
  for (const Candidate& f : found)
    if (SameRow(f.box, row->box) && (!best || f.side < best->side)) best = &f;
  return best->n;
}

bool FocusNavigator::Move(FocusMove move) {
  Node* from = focused();
  if (!from) return false;
  if (move == FocusMove::Left || move == FocusMove::Right) {
    for (auto& [control, adjust] : adjusters_) {
      // An empty adjust function is passed over, so the key moves the focus instead.
      if (control != from || !adjust) continue;
      adjust(move == FocusMove::Left ? -1 : 1);
      return true;
    }
  }
  Node* to = Nearest(from, move);
  if (!to) return false;
  Focus(to);
  return true;
}

bool FocusNavigator::Press(Node* control) {
  if (!Available(control)) return false;
  auto* handler = FindHandler<IPointerClickHandler>(control);
  if (!handler) return false;
  // Only a click is sent, without a down or up, so a Button reached this way fires onClick but
  // neither onDown nor onUp.
  PointerEventData e;
  e.pointerId = kPointerId;
  e.position = e.pressPosition = ScreenBox(control).centre();
  e.pressNode = control;
  handler->OnPointerClick(e);
  return true;
}

bool FocusNavigator::Activate() {
  Node* n = focused();
  if (!n || !Press(n)) return false;
  // Set only after a click was delivered, so a refused activation shows no flash.
  flash_ = kFlashSeconds;
  return true;
}

bool FocusNavigator::Back() { return back_ && back_(); }

void FocusNavigator::LateUpdate() {
  flash_ = std::max(0.f, flash_ - Engine::Get().time().unscaledDeltaTime());
  Node* f = shown_ ? focused() : nullptr;
  // Scrolls only when the focus changes, which leaves the player free to scroll the list away
  // afterwards. Hiding the ring stores null, so showing it again reveals the control once more.
  if (f == revealed_.get()) return;
  revealed_ = f;
  if (!f) return;
  // Clear of the list's edge by the whole ring, so its mask does not cut the ring.
  if (ScrollView* scroll = ScrollOf(f)) scroll->Reveal(f, ring.gap + ring.width + 20);
  Trace::Emit("focus", {{"view", node()->name()}, {"name", f->name()}});
}

void FocusNavigator::OnDrawAfterChildren(DrawList& list) {
  if (!shown_) return;
  if (Node* f = focused()) DrawRing(list, f);
}

void FocusNavigator::DrawRing(DrawList& list, Node* target) const {
  Node* mask = MaskOf(target, nullptr);
  // The ring is drawn after the children, so the mask's clip has to be set up again. The clip
  // rectangle is in the mask's local space, hence its transform goes first.
  if (mask) {
    list.PushTransform(mask->WorldMatrix());
    list.PushClip(mask->rectMin(), mask->size());
  }
  list.PushTransform(target->WorldMatrix());
  const float pulse = 0.5f + 0.5f * std::sin(float(Engine::Get().time().unscaledTime()) * kPulseHz * 2 * kPi);
  // Distance from the control to the middle of the line. With the default ring it swings between
  // 17.5 and 20.5, and a fresh flash adds 10 that shrink to 0.
  const float grow = ring.gap + ring.width * 0.5f + pulse * 3 + flash_ / kFlashSeconds * 10;
  auto* img = target->GetComponent<Image>();
  // Icons drawn as pictures (stars) are ringed round, like the round buttons.
  const bool round = img && (img->shape() == ImageShape::Ellipse || img->shape() == ImageShape::Picture);
  const float radius = img && img->shape() == ImageShape::RoundRect ? img->cornerRadius() : 16;
  auto around = [&](float by) {
    const Vec2 min = target->rectMin() - Vec2{by, by}, size = target->size() + Vec2{by, by} * 2;
    return round ? EllipsePath(min + size * 0.5f, size * 0.5f) : RoundRectPath(min, size, radius + by);
  };
  const Path path = around(grow);
  // Drawn first and 12 wider than the line, so 6 of the halo show on either side.
  list.Polyline(path, ring.width + 12, ring.halo, true);
  list.Polyline(path, ring.width, ring.line, true);
  list.Polyline(around(grow - ring.width * 0.5f), 2.5f, ring.edge, true);
  list.PopTransform();
  if (mask) {
    list.PopClip();
    list.PopTransform();
  }
}

}  // namespace eng
