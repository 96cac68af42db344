/*
 * Records an active scene tree depth first: a node's components draw, then its children over them,
 * then its components again for the after-children pass. An inactive or dying node hides its whole
 * subtree.
 */
#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace eng {
namespace {
void Collect(Node* n, const Affine& parentWorld, DrawList& out) {
  if (!n->activeSelf() || n->IsDestroying()) return;
  // PushTransform stores the matrix as given, without multiplying, so world must already include
  // the parent's.
  Affine world = parentWorld * n->LocalMatrix();
  out.PushTransform(world);
  for (auto& c : n->components())
    if (c->enabled() && !c->IsDestroying()) c->OnDraw(out);
  for (auto& ch : n->children()) Collect(ch.get(), world, out);
  out.PushTransform(world);
  for (auto& c : n->components())
    if (c->enabled() && !c->IsDestroying()) c->OnDrawAfterChildren(out);
  out.PopTransform();
  out.PopTransform();
}
}  // namespace

void CollectDrawList(Node* root, DrawList& out) {
  // The root spans the canvas, which is what the window shows.
  const Affine world = root->LocalMatrix();
  const Vec2 a = world.Apply(root->rectMin()), b = world.Apply(root->rectMin() + root->size());
  out.SetView({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::abs(b.x - a.x), std::abs(b.y - a.y)});
  Collect(root, Affine{}, out);
}

}  // namespace eng
