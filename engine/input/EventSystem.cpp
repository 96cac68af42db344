/*
 * Hit-tests the node tree for each pointer and sends the resulting enter, exit, down, up, click,
 * drag and scroll calls to components. Process goes through the touches and then the mouse,
 * keeping a PointerState per pointer id between calls. Down records the node that owns the press,
 * Move may turn the press into a drag, and Up ends both. Handlers are found by climbing from a
 * node to its ancestors, so a picture inside a button can pass its events to the button.
 */
#include "engine/input/EventSystem.h"

#include "engine/input/Input.h"
#include "engine/scene/Node.h"

namespace eng {

// An inactive or disabled component is passed over and the climb goes on. where is written only
// when a handler is found, so a caller can preset it to null and test it afterwards.
template <class T>
T* FindHandler(Node* n, Node** where) {
  for (; n; n = n->parent()) {
    for (auto& c : n->components()) {
      if (!c->isActiveAndEnabled()) continue;
      if (auto* h = dynamic_cast<T*>(c.get())) {
        if (where) *where = n;
        return h;
      }
    }
  }
  return nullptr;
}

namespace {
// Children are tested before their parent and from last to first, so the first hit is the topmost.
// An inactive or dying node hides its whole subtree, but a child outside its parent's own area can
// still be hit.
Node* RaycastRec(Node* n, Vec2 p) {
  if (!n->activeSelf() || n->IsDestroying()) return nullptr;
  auto& ch = n->children();
  for (size_t i = ch.size(); i-- > 0;)
    if (Node* hit = RaycastRec(ch[i].get(), p)) return hit;
  for (auto& c : n->components()) {
    IRaycastTarget* t = c->hitTarget();
    if (t && c->enabled() && !c->IsDestroying() && t->RaycastHit(p)) return n;
  }
  return nullptr;
}

template <class T, class Fn>
void Send(Node* target, Fn fn) {
  if (auto* h = FindHandler<T>(target)) fn(*h);
}
}  // namespace

Node* EventSystem::RaycastTop(Node* root, Vec2 point) const { return root ? RaycastRec(root, point) : nullptr; }

bool EventSystem::IsPointerOverUI(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it != pointers_.end() && it->second.hover;
}

Node* EventSystem::PressTaker(int pointerId) const {
  auto it = takers_.find(pointerId);
  return it != takers_.end() ? it->second.get() : nullptr;
}

void EventSystem::Process(const Input& input, Node* root) {
  takers_.clear();
  for (const Touch& t : input.touches()) {
    auto& p = pointers_[t.id];
    p.data.pointerId = t.id;
    p.data.delta = t.position - p.data.position;
    p.data.position = t.position;
    // A finger that went down and up within one frame gets its down, then its up.
    if (t.began) {
      // A new finger has no earlier position, so the delta worked out above means nothing.
      p.data.delta = {};
      Down(p, root);
    } else if (t.phase == TouchPhase::Moved) {
      Move(p, root);
    }
    if (t.phase == TouchPhase::Ended) {
      // The last position may carry the finger past the drag threshold, which Up must know to tell
      // a drag from a click.
      if (!t.began) Move(p, root);
      Up(p, root);
      pointers_.erase(t.id);
    }
  }
  auto& m = pointers_[kMousePointerId];
  m.data.pointerId = kMousePointerId;
  m.data.delta = input.mousePosition() - m.data.position;
  m.data.position = input.mousePosition();
  // Nothing under a still pointer changes while the tree stays the same.
  const HoverInputs now{true, m.data.position, root, Node::treeGeneration()};
  if (!(now == mouseHover_)) {
    // Taken before the enter and exit handlers run: if they change the tree, the next frame
    // looks again.
    mouseHover_ = now;
    UpdateHover(m, root);
    ++hoverRaycasts_;
  }
  // The press goes before the release, so a click that fits within one frame gets both.
  if (input.GetMouseButtonDown()) Down(m, root);
  else if (m.down && m.data.delta.LengthSq() > 0) Move(m, root);
  if (input.GetMouseButtonUp() && m.down) Up(m, root);
  if (input.scrollDelta() != Vec2{}) Scroll(m, root, input.scrollDelta());
}

void EventSystem::Scroll(PointerState& p, Node* root, Vec2 notches) {
  // Only what lies under the pointer scrolls: a dialog over a list keeps the wheel to itself.
  if (Node* hit = RaycastTop(root, p.data.position))
    Send<IScrollHandler>(hit, [&](auto& h) { h.OnScroll(p.data, notches); });
}

void EventSystem::UpdateHover(PointerState& p, Node* root) {
  Node* hit = RaycastTop(root, p.data.position);
  Node* old = p.hover.get();
  if (hit == old) return;
  if (old) Send<IPointerExitHandler>(old, [&](auto& h) { h.OnPointerExit(p.data); });
  p.hover = hit;
  if (hit) Send<IPointerEnterHandler>(hit, [&](auto& h) { h.OnPointerEnter(p.data); });
}

void EventSystem::Down(PointerState& p, Node* root) {
  p.down = true;
  p.data.pressPosition = p.data.position;
  p.data.dragging = false;
  p.data.dragNode = nullptr;
  if (p.data.pointerId >= 0) UpdateHover(p, root);  // a finger enters what it lands on
  Node* hit = RaycastTop(root, p.data.position);
  Node* pressed = nullptr;
  if (hit) {
    if (auto* h = FindHandler<IPointerDownHandler>(hit, &pressed)) h->OnPointerDown(p.data);
    // An element that only takes clicks still owns the press, so its up and click arrive.
    if (!pressed) FindHandler<IPointerClickHandler>(hit, &pressed);
    if (!pressed) FindHandler<IDragHandler>(hit, &pressed);
  }
  if (pressed) takers_[p.data.pointerId] = pressed;
  // Falls back to the plain hit, so a node without press handlers is still remembered, though only
  // a claimed press is entered in takers_.
  p.data.pressNode = pressed ? pressed : hit;
}

// A press at (100, 100) that reaches (112, 116) has moved 20 units, so the drag begins and its
// first OnDrag follows in the same call.
void EventSystem::Move(PointerState& p, Node* root) {
  if (!p.down) return;
  Node* press = p.data.pressNode.get();
  if (!p.data.dragging && press &&
      Vec2::Distance(p.data.position, p.data.pressPosition) >= kDragThreshold) {
    Node* dragTarget = nullptr;
    if (auto* h = FindHandler<IDragHandler>(press, &dragTarget)) {
      (void)h;
      p.data.dragging = true;
      p.data.dragNode = dragTarget;
      Send<IBeginDragHandler>(dragTarget, [&](auto& b) { b.OnBeginDrag(p.data); });
    }
  }
  if (p.data.dragging)
    if (Node* d = p.data.dragNode.get()) Send<IDragHandler>(d, [&](auto& h) { h.OnDrag(p.data); });
}

void EventSystem::Up(PointerState& p, Node* root) {
  p.down = false;
  Node* press = p.data.pressNode.get();
  if (press) Send<IPointerUpHandler>(press, [&](auto& h) { h.OnPointerUp(p.data); });
  Node* over = RaycastTop(root, p.data.position);
  if (press && !p.data.dragging && over) {
    Node* clickTarget = nullptr;
    // The click handler found from the node now under the pointer must sit on the press node, so
    // releasing over another button clicks neither.
    if (auto* h = FindHandler<IPointerClickHandler>(over, &clickTarget); h && clickTarget == press)
      h->OnPointerClick(p.data);
  }
  if (p.data.dragging)
    if (Node* d = p.data.dragNode.get()) Send<IEndDragHandler>(d, [&](auto& h) { h.OnEndDrag(p.data); });
  p.data.dragging = false;
  p.data.pressNode = nullptr;
  p.data.dragNode = nullptr;
  if (p.data.pointerId >= 0) {  // a lifted finger leaves what it was over
    if (Node* old = p.hover.get()) Send<IPointerExitHandler>(old, [&](auto& h) { h.OnPointerExit(p.data); });
    p.hover = nullptr;
  }
}

// The template body is in this file, so a handler type that other files look up needs an
// instantiation here.
template IPointerClickHandler* FindHandler<IPointerClickHandler>(Node*, Node**);
template IPointerDownHandler* FindHandler<IPointerDownHandler>(Node*, Node**);

}  // namespace eng
