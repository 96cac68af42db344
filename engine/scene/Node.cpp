/*
 * Keeps the scene tree and works out activity, transforms and rectangles from a node's ancestors
 * on demand, with no cached world values. A parent owns its children, so reparenting moves the
 * owning pointer. Changes that can affect hit tests bump one shared generation counter, and
 * changes of effective activity are passed down to components through the scene. Destroying only
 * marks and queues; the scene removes the node later.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/Scene.h"

namespace eng {

Node::~Node() = default;

Node* Node::Create(std::string name, Node* parent) {
  Node* p = parent ? parent : Engine::Get().scene().root();
  auto owned = std::unique_ptr<Node>(new Node(std::move(name)));
  Node* raw = owned.get();
  raw->parent_ = p;
  p->children_.push_back(std::move(owned));
  MarkTreeChanged();
  return raw;
}

bool Node::activeInHierarchy() const {
  for (const Node* n = this; n; n = n->parent_)
    if (!n->activeSelf_) return false;
  return true;
}

void Node::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Under an inactive parent the effective state stays off either way, so no hooks run.
  bool parentActive = !parent_ || parent_->activeInHierarchy();
  activeSelf_ = active;
  MarkTreeChanged();
  if (parentActive) OnHierarchyActiveChanged(active);
}

void Node::OnHierarchyActiveChanged(bool nowActive) {
  auto& scene = Engine::Get().scene();
  // Index loops: hooks may add components or children.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (nowActive) scene.ActivateComponent(c);
    else scene.DeactivateComponent(c);
  }
  for (size_t i = 0; i < children_.size(); ++i) {
    Node* ch = children_[i].get();
    // A child that is itself switched off was inactive before and stays so, and its subtree with
    // it.
    if (ch->activeSelf_) ch->OnHierarchyActiveChanged(nowActive);
  }
}

void Node::Attach(Component* c) {
  MarkTreeChanged();
  Engine::Get().scene().Register(c);
}

int Node::SiblingIndex() const {
  if (!parent_) return 0;
  auto& s = parent_->children_;
  for (size_t i = 0; i < s.size(); ++i)
    if (s[i].get() == this) return int(i);
  return -1;
}

void Node::SetParent(Node* newParent, bool keepWorldPosition) {
  if (!newParent) newParent = Engine::Get().scene().root();
  if (newParent == parent_ || !parent_) return;
  // The world matrix and activity are read under the old parent; after the move they could not be
  // recovered.
  Affine world = WorldMatrix();
  bool wasActive = activeInHierarchy();
  auto& sib = parent_->children_;
  auto it = std::find_if(sib.begin(), sib.end(), [this](auto& p) { return p.get() == this; });
  std::unique_ptr<Node> owned = std::move(*it);
  sib.erase(it);
  parent_ = newParent;
  newParent->children_.push_back(std::move(owned));
  if (keepWorldPosition) {
    // Undoing the new parent's matrix turns the old world placement into a local one: with an
    // unrotated, unscaled parent at x = 100, a node at world x = 130 gets local x = 30.
    Affine local = newParent->WorldMatrix().Inverse() * world;
    localPosition_ = {local.tx, local.ty};
    localRotation_ = local.RotationDeg();
    localScale_ = local.Scale();
  }
  MarkMoved();
  bool nowActive = activeInHierarchy();
  if (wasActive != nowActive) OnHierarchyActiveChanged(nowActive);
}

void Node::SetAsFirstSibling() {
  if (!parent_) return;
  auto& s = parent_->children_;
  auto it = std::find_if(s.begin(), s.end(), [this](auto& p) { return p.get() == this; });
  // [A, B, C] with C moved becomes [C, A, B]; the others keep their order.
  std::rotate(s.begin(), it, it + 1);
  MarkTreeChanged();
}

void Node::SetAsLastSibling() {
  if (!parent_) return;
  auto& s = parent_->children_;
  auto it = std::find_if(s.begin(), s.end(), [this](auto& p) { return p.get() == this; });
  std::rotate(it, it + 1, s.end());
  MarkTreeChanged();
}

Node* Node::Find(std::string_view childName) const {
  for (auto& c : children_)
    if (c->name_ == childName && !c->destroying_) return c.get();
  return nullptr;
}

// Takes one name per round: "A/B" finds child A, then B below it. A missing name gives null, and
// an empty path gives this node.
Node* Node::FindPath(std::string_view path) const {
  const Node* cur = this;
  while (!path.empty() && cur) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    cur = cur->Find(part);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Node*>(cur);
}

Node* Node::FindDeep(std::string_view descendantName) const {
  for (auto& c : children_) {
    if (c->destroying_) continue;
    if (c->name_ == descendantName) return c.get();
    if (Node* n = c->FindDeep(descendantName)) return n;
  }
  return nullptr;
}

// Matches whole names from the right: for "A/B" this node must be B and its parent A. An empty
// path matches.
bool Node::PathEndsWith(std::string_view path) const {
  const Node* cur = this;
  while (!path.empty()) {
    if (!cur) return false;
    size_t slash = path.rfind('/');
    std::string_view part = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (cur->name_ != part) return false;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash);
    cur = cur->parent_;
  }
  return true;
}

std::string Node::Path() const {
  if (!parent_) return name_;
  // The root's name is left out: B under A under the root gives "A/B".
  std::string p = parent_->parent_ ? parent_->Path() + "/" : "";
  return p + name_;
}

Affine Node::WorldMatrix() const {
  Affine m = LocalMatrix();
  for (const Node* p = parent_; p; p = p->parent_) m = p->LocalMatrix() * m;
  return m;
}

Vec2 Node::position() const {
  if (!parent_) return localPosition_;
  return parent_->WorldMatrix().Apply(localPosition_);
}

void Node::SetPosition(Vec2 world) {
  SetLocalPosition(parent_ ? parent_->WorldMatrix().Inverse().Apply(world) : world);
}

float Node::rotation() const {
  float r = localRotation_;
  for (const Node* p = parent_; p; p = p->parent_) r += p->localRotation_;
  return r;
}

void Node::SetRotation(float worldDeg) {
  SetLocalRotation(worldDeg - (parent_ ? parent_->rotation() : 0.f));
}

Vec2 Node::ParentSize() const { return parent_ ? parent_->size() : Engine::CanvasSize(); }
Vec2 Node::ParentRectMin() const { return parent_ ? parent_->rectMin() : Vec2{}; }

Vec2 Node::size() const {
  Vec2 ps = ParentSize();
  // Equal anchors make the size just sizeDelta_. Anchors 0 to 1 in a parent 800 wide with a delta
  // of -20 give 780.
  return (anchorMax_ - anchorMin_) * ps + sizeDelta_;
}

void Node::SetSize(Vec2 s) { SetSizeDelta(s - (anchorMax_ - anchorMin_) * ParentSize()); }

Vec2 Node::AnchorReference() const {
  Vec2 ps = ParentSize();
  // Anchors 0 to 1 with pivot 0.25, in a parent spanning -100 to 100, give -100 + 0.25 * 200 =
  // -50.
  Vec2 a = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
  return ParentRectMin() + a * ps;
}

Vec2 Node::anchoredPosition() const { return localPosition_ - AnchorReference(); }
void Node::SetAnchoredPosition(Vec2 p) { SetLocalPosition(AnchorReference() + p); }

void Node::SetAnchors(Vec2 min, Vec2 max) {
  // Both values depend on the anchors, so they are read before the change. Going from 0.5/0.5 to
  // 0/1 in a parent 200 wide, a width of 100 is kept by sizeDelta_ becoming -100.
  Vec2 ap = anchoredPosition();
  Vec2 s = size();
  anchorMin_ = min;
  anchorMax_ = max;
  SetSize(s);
  SetAnchoredPosition(ap);
}

void Node::SetPivot(Vec2 p) {
  pivot_ = p;
  MarkTreeChanged();
}

void Node::Stretch() {
  anchorMin_ = {0, 0};
  anchorMax_ = {1, 1};
  sizeDelta_ = {0, 0};
  SetAnchoredPosition({0, 0});
}

bool Node::ContainsWorldPoint(Vec2 world) const {
  // Testing in local space takes rotation and scale into account; points on the edges count as
  // inside.
  Vec2 local = InverseTransformPoint(world);
  Vec2 mn = rectMin(), s = size();
  return local.x >= mn.x && local.y >= mn.y && local.x <= mn.x + s.x && local.y <= mn.y + s.y;
}

void Node::Destroy() {
  if (destroying_) return;
  destroying_ = true;
  MarkTreeChanged();
  Engine::Get().scene().QueueDestroy(this);
}

void Node::DestroyChildren() {
  // Destroy only queues, so children_ does not change during the loop.
  for (auto& c : children_) c->Destroy();
}

}  // namespace eng
