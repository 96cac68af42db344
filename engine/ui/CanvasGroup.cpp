/*
 * Answers whether the groups from a node up to the root let it be hit or used, and wraps the
 * drawing of a subtree in an alpha push and pop. Both questions stop at the first enabled group
 * that refuses; disabled groups do not count.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace eng {
namespace {
template <class Pred>
bool AllGroups(const Node* node, Pred pred) {
  for (const Node* n = node; n; n = n->parent())
    for (auto& c : n->components())
      if (auto* g = dynamic_cast<const CanvasGroup*>(c.get()); g && g->enabled() && !pred(*g)) return false;
  return true;
}
}  // namespace

void CanvasGroup::SetBlocksRaycasts(bool on) {
  if (blocksRaycasts_ == on) return;
  blocksRaycasts_ = on;
  Node::MarkTreeChanged();
}

void CanvasGroup::OnDraw(DrawList& list) { list.PushAlpha(alpha_); }
void CanvasGroup::OnDrawAfterChildren(DrawList& list) { list.PopAlpha(); }

bool CanvasGroup::BlocksRaycasts(const Node* node) {
  return AllGroups(node, [](const CanvasGroup& g) { return g.blocksRaycasts(); });
}

bool CanvasGroup::AllowsInteraction(const Node* node) {
  return AllGroups(node, [](const CanvasGroup& g) { return g.interactable(); });
}

float CanvasGroup::PendingAlpha(const Component* drawer) {
  float a = 1;
  bool after = false;
  for (auto& c : drawer->node()->components()) {
    // Groups listed before the drawer are left out. With a group of 0.5, the drawer, then a group
    // of 0.4, the result is 0.4.
    if (c.get() == drawer) after = true;
    else if (auto* g = dynamic_cast<const CanvasGroup*>(c.get()); after && g && g->enabled()) a *= g->alpha();
  }
  return a;
}

}  // namespace eng
